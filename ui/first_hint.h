#pragma once

// The first start's hint, over the window's field: a framed text in the tooltip's colours that
// says where the program's views and tools are. It goes with the next click or key anywhere in
// the program, or after half a minute, and is never in the way of what that click or key does.

#include <QLabel>

class FirstHint : public QLabel {
    Q_OBJECT

  public:
    static constexpr int ShownMilliseconds = 30'000;
    FirstHint(const QString& text, QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
