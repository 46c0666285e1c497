#pragma once

// The maze picture built the heavy way, for comparison only: one QLabel widget per cell, on a
// plain widget of the window's size and font, each label placed, sized and stacked as a
// toolkit label is. The window's own light labels must paint exactly what these paint.

#include <maze/window_layout.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace label_reference {

// The part of the window the cell labels can paint: from its corner down to the buttons.
inline const QRect FieldArea(0, 0, maze::window::FieldWidth, maze::window::FieldHeight);

class PlainLabelPicture : public QWidget {
  public:
    explicit PlainLabelPicture(const QWidget& like) {
        resize(like.size());
        setFont(like.font());
        setPalette(like.palette());
        for (int k = 0; k < 2500; ++k) {
            auto* label = new QLabel(this);
            label->move(10 + 10 * (k % 50), 10 + 10 * (k / 50));
            // A QLabel never given a text measures as one average character; once its text has
            // been set, an empty text measures as nothing. Every light label has a text.
            label->setText(QStringLiteral("#"));
            label->setText(QString());
            labels.push_back(label);
        }
    }

    void showTexts(const QStringList& texts) {
        for (int k = 0; k < 2500; ++k) {
            labels[static_cast<std::size_t>(k)]->setText(texts[k]);
            labels[static_cast<std::size_t>(k)]->adjustSize();
        }
    }

    QSize labelSize(int k) const { return labels[static_cast<std::size_t>(k)]->size(); }

  private:
    std::vector<QLabel*> labels;
};

// Pixels in which two pictures differ, and the first of them, for a readable failure.
struct Difference {
    int pixels = 0;
    QPoint first{-1, -1};
};

inline Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return {x.width() * x.height(), {0, 0}};
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row)) {
                if (d.pixels++ == 0)
                    d.first = {col, row};
            }
    return d;
}

// What a window has painted of the field on its screen, after the events of the last click
// were handled.
inline QImage onScreen(QWidget& window) {
    QCoreApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId(), 0, 0, FieldArea.width(), FieldArea.height())
        .toImage();
}

} // namespace label_reference
