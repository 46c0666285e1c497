#pragma once

// "Handbuch" (F1): the program's German handbook for learners and teachers, compiled into the
// program (the same text as docs/handbuch.md and the page's "Hilfe"), in a window of its own
// that links inside itself and opens nothing from outside.

#include <QTextBrowser>

class HandbookWindow : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HandbookWindow(QWidget* parent = nullptr);
    // The handbook's Markdown text, as the program holds it.
    static QString text();
};
