/*
 * Renders the handbook's Markdown in a browser widget that is a window of its own and closes on
 * Escape.
 */
#include "handbook_window.h"

#include <QKeySequence>
#include <QShortcut>

HandbookWindow::HandbookWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    // close() deletes the object, by Escape too, so a plain pointer to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Handbuch – Labyrinth"));
    setAccessibleName(QStringLiteral("Handbuch"));
    setOpenLinks(true);
    setOpenExternalLinks(false); // the handbook stays offline: a link outside opens nothing
    setMarkdown(text());
    resize(720, 640);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

extern const char* const HandbookMarkdown; // handbook_text.cpp, made from docs/handbuch.md

QString HandbookWindow::text() {
    return QString::fromUtf8(HandbookMarkdown);
}
