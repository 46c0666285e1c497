#pragma once

#include <QProxyStyle>

// The keyboard focus as a ring two pixels wide in a colour at least 3 : 1 against the control
// it is drawn on (Fusion's own is one pixel, 2.35 : 1 against a button). Drawn where the style
// draws its focus: on buttons, check boxes and the rest, once the keyboard has moved the focus.
class FocusRingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The ring's colour on a control of colour `ground`: the palette's highlight, darkened or
    // lightened until it reads at 4.5 : 1 (3 : 1 on a face the style shades).
    static QColor ringOn(const QPalette& palette, const QColor& ground);
    static constexpr int RingWidth = 2;
};
