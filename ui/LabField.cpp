#include "LabField.h"

#include "LabFieldAccessible.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>

#include <algorithm>

namespace {

// A plain label's text is left-aligned and centred vertically, laid out left to right.
constexpr int LabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

bool inksNothing(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

LabField::LabField(int rowCount, int columnCount, int cellPitch, QWidget* window)
    : QWidget(window), rows(rowCount), columns(columnCount), pitch(cellPitch) {
    setObjectName(QStringLiteral("LabCells"));
    setAttribute(Qt::WA_TransparentForMouseEvents); // a picture, not a control
    setFocusPolicy(Qt::NoFocus);
    installLabFieldAccessibility();
    labels.reserve(static_cast<std::size_t>(rows * columns));
    resize(0, 0);
}

QSize LabField::measure(const QString& text) {
    auto known = sizes.constFind(text);
    if (known != sizes.constEnd())
        return *known;
    // As a plain label measures its text: laid out in a box it cannot fill, alignment aside.
    const QSize size =
        fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).size();
    sizes.insert(text, size);
    return size;
}

// The widget grows to hold every label it paints; labels are never clipped.
void LabField::coverLabel(const QRect& rect) {
    const QRect needed = geometry().united(QRect(QPoint(0, 0), rect.bottomRight()));
    if (needed != geometry())
        setGeometry(needed);
}

void LabField::addLabel(QPoint pos) {
    labels.push_back({pos, measure(QString()), QString()});
    coverLabel(labels.back().rect());
}

void LabField::setLabelText(int k, const QString& text) {
    LabCell& cell = labels[static_cast<std::size_t>(k)];
    if (cell.text == text)
        return;
    const QRect before = cell.rect();
    cell.text = text;
    cell.size = measure(text);
    coverLabel(cell.rect());
    changed.push_back(before.united(cell.rect()));
}

// The changed rectangles become one region of bands a pitch high, each band a row of disjoint
// spans. Adding a thousand overlapping rectangles to a region one by one costs more than
// painting them; this costs next to nothing, and repaints at most a few lines more.
void LabField::updateChanged() {
    if (changed.empty())
        return;
    std::vector<std::vector<std::pair<int, int>>> bands; // [band] → spans (left, right + 1)
    for (const QRect& r : changed) {
        const int last = r.bottom() / pitch;
        if (static_cast<int>(bands.size()) <= last)
            bands.resize(static_cast<std::size_t>(last + 1));
        for (int band = r.top() / pitch; band <= last; ++band)
            bands[static_cast<std::size_t>(band)].emplace_back(r.left(), r.right() + 1);
    }
    changed.clear();
    std::vector<QRect> rects;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        auto& spans = bands[band];
        std::sort(spans.begin(), spans.end());
        const int top = static_cast<int>(band) * pitch;
        for (std::size_t i = 0; i < spans.size();) {
            auto [left, end] = spans[i];
            for (++i; i < spans.size() && spans[i].first <= end; ++i)
                end = std::max(end, spans[i].second);
            rects.emplace_back(left, top, end - left, pitch);
        }
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    update(region);
}

QRect LabField::cellSlot(int row, int column) const {
    return {label(row * columns + column).pos, QSize(pitch, pitch)};
}

QRect LabField::slotsRect() const {
    return cellSlot(0, 0).united(cellSlot(rows - 1, columns - 1));
}

void LabField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paint(painter, event->rect());
}

// Every label that reaches into the dirty rectangle is drawn, in label order, so overlapping
// labels stack there as everywhere else; the painter is clipped to what needs painting.
void LabField::paint(QPainter& painter, const QRect& dirty) const {
    const QStyle* look = style();
    const QPalette& colours = palette();
    const bool enabled = isEnabled();
    for (const LabCell& cell : labels) {
        // The cheap test first: most labels lie outside a small dirty region.
        if (!dirty.intersects(cell.rect()) || inksNothing(cell.text))
            continue;
        look->drawItemText(&painter, cell.rect(), LabelAlignment | Qt::TextForceLeftToRight,
                           colours, enabled, cell.text, QPalette::WindowText);
    }
}

void LabField::markChanged(int k) {
    changed.push_back(label(k).rect().united(cellSlot(rowOfLabel(k), columnOfLabel(k))));
}
