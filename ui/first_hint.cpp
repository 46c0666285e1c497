/*
 * Shows the hint as a label that filters the whole application's events from its constructor on,
 * and removes itself at the first press or when its timer runs out.
 */
#include "first_hint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

FirstHint::FirstHint(const QString& text, QWidget* window) : QLabel(text, window) {
    setObjectName(QStringLiteral("FirstHint"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(8);
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents); // a click goes through to what is under it
    setAccessibleName(QStringLiteral("Tipp"));
    setAccessibleDescription(text);
    qApp->installEventFilter(this);
    // Bound to this, so the timer lapses if a press has deleted the label first.
    QTimer::singleShot(ShownMilliseconds, this, &QObject::deleteLater);
}

bool FirstHint::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress ||
        type == QEvent::TouchBegin) {
        // One press can pass the filter for several receivers; unhooked first, the label reacts
        // once.
        qApp->removeEventFilter(this);
        hide();
        deleteLater();
    }
    return QLabel::eventFilter(watched, event);
}
