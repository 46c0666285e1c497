/*
 * Wraps another style and changes only how focus looks. drawPrimitive() puts a ring in place of
 * the base style's focus frame, and adds one to a push button's panel after the base has drawn it,
 * since the panel would cover it otherwise. Both rings take their colour from ringOn().
 */
#include "focus_ring_style.h"

#include "rgb_colour.h"

#include <maze/cell_kinds.h>

#include <QPainter>
#include <QStyleOption>

namespace {

void drawRing(QPainter* painter, const QRect& rect, const QColor& colour) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(
        QPen(colour, FocusRingStyle::RingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Half the pen's width, here 1 pixel, keeps the whole stroke inside rect.
    const qreal half = FocusRingStyle::RingWidth / 2.0;
    painter->drawRect(QRectF(rect).adjusted(half, half, -half, -half));
    painter->restore();
}

// HasFocus alone is also set after a mouse click, which draws no ring on a button.
bool keyboardFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

} // namespace

QColor FocusRingStyle::ringOn(const QPalette& palette, const QColor& ground) {
    QColor ring = palette.color(QPalette::Highlight);
    const bool darkGround = ground.lightnessF() < 0.5;
    // 4.5 : 1 against the palette's colour, so that it stays 3 : 1 where the style shades the
    // control's face a little lighter or darker.
    constexpr double Wanted = 4.5;
    for (int i = 0; i < 20 && maze::contrast(rgbOf(ring), rgbOf(ground)) < Wanted; ++i)
        ring = darkGround ? ring.lighter(120) : ring.darker(120);
    // lighter() scales the brightness, so a black highlight stays black through all 20 rounds;
    // plain white or black then takes over.
    if (maze::contrast(rgbOf(ring), rgbOf(ground)) < Wanted)
        ring = darkGround ? QColor(Qt::white) : QColor(Qt::black);
    return ring;
}

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        drawRing(painter, option->rect,
                 ringOn(option->palette, option->palette.color(QPalette::Window)));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Inside the button's outline and its bevel, on its face, against which the colour is chosen.
    if (element == PE_PanelButtonCommand && keyboardFocus(option))
        drawRing(painter, option->rect.adjusted(2, 2, -2, -2),
                 ringOn(option->palette, option->palette.color(QPalette::Button)));
}
