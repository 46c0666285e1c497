#include "LabField.h"

#include "LabFieldAccessible.h"
#include "field_cursor.h"
#include "rgb_colour.h"

#include <maze/cell_kinds.h>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// A plain label's text is left-aligned and centred vertically, laid out left to right.
constexpr int LabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

bool inksNothing(const QString& text) {
    return text.trimmed().isEmpty();
}

// The label text of every cell that holds no wave number, made once from the maze's table.
const QString& textOf(maze::CellCode code) {
    static const auto texts = [] {
        std::array<QString, 1 - maze::cell::LowestMark> made; // indexed by -code
        for (maze::CellCode c = maze::cell::Empty; c >= maze::cell::LowestMark; --c)
            made[static_cast<std::size_t>(-c)] = QString::fromUtf8(maze::markText(c));
        return made;
    }();
    return texts[static_cast<std::size_t>(-code)];
}

} // namespace

LabField::LabField(int rowCount, int columnCount, int cellPitch, QWidget* window)
    : QWidget(window), rows(rowCount), columns(columnCount), pitch(cellPitch),
      shownPitch_(cellPitch) {
    setObjectName(QStringLiteral("LabCells"));
    setAttribute(Qt::WA_TransparentForMouseEvents); // a picture, not a control
    setFocusPolicy(Qt::TabFocus);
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
void LabField::coverLabel(int k) {
    if (!showsLabel(k))
        return;
    const QRect rect = label(k).rect();
    const QRect needed = extent.united(QRect(QPoint(0, 0), rect.bottomRight()));
    if (needed != extent) {
        extent = needed;
        placeWidget();
    }
}

void LabField::addLabel(QPoint pos) {
    labels.push_back({pos, measure(QString()), QString()});
    coverLabel(labelCount() - 1);
}

// The widget begins at the field's corner, so that its coordinates are the labels' as shown; it
// reaches as far as they do.
void LabField::placeWidget() {
    setGeometry(QRect(QPoint(0, 0), shown(extent).bottomRight()).translated(origin_));
}

// What the maze's labels cover now, anew: a smaller maze's widget ends where its labels do.
void LabField::findExtent() {
    extent = QRect();
    for (int k = 0; k < labelCount(); ++k)
        if (showsLabel(k))
            extent = extent.united(QRect(QPoint(0, 0), label(k).rect().bottomRight()));
    placeWidget();
}

void LabField::setMazeSize(maze::MazeSize size) {
    if (size == shape_)
        return;
    shape_ = size;
    cursor = field_cursor::keptInside(cursor, size);
    findExtent();
    changed.clear();
    update();
    tellTableReshaped(this);
}

void LabField::setLabel(int k, maze::CellCode code) {
    LabCell& cell = labels[static_cast<std::size_t>(k)];
    if (cell.code == code)
        return;
    const QString text = maze::cell::isWave(code) ? QString::number(code) : textOf(code);
    const QRect before = cell.rect();
    // A " " cell's grey square reaches past its label.
    if (blocksShown && (cell.code == maze::cell::Block || code == maze::cell::Block))
        changed.push_back(designedSlot(rowOfLabel(k), columnOfLabel(k)));
    cell.code = code;
    cell.text = text;
    cell.size = measure(text);
    coverLabel(k);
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
    // A smaller maze's labels are centred on their cells: up to half a pitch from their place.
    const int centred = shape_ == maze::FullSize ? 0 : pitch / 2;
    if (!designedView())
        for (QRect& r : rects)
            r = shown(r.adjusted(-centred, -centred, centred, centred)).adjusted(-1, -1, 1, 1);
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    update(region);
}

QRect LabField::designedSlot(int row, int column) const {
    return {label(row * columns + column).pos, QSize(pitch, pitch)};
}

QTransform LabField::view() const {
    QTransform t;
    t.scale(zoom(), zoom());
    if (shape_ != maze::FullSize && !labels.empty()) {
        const QPointF corner = labels.front().pos;
        const qreal grown =
            static_cast<qreal>(maze::GridSize) / std::max(shape_.width, shape_.height);
        t.translate(corner.x(), corner.y());
        t.scale(grown, grown);
        t.translate(-corner.x(), -corner.y());
    }
    return t;
}

QRect LabField::shown(const QRect& designed) const {
    if (designedView())
        return designed;
    return view().mapRect(QRectF(designed)).toAlignedRect();
}

QRect LabField::cellSlot(int row, int column) const {
    return shown(designedSlot(row, column));
}

QRect LabField::slotsRect() const {
    return cellSlot(0, 0).united(cellSlot(shape_.height - 1, shape_.width - 1));
}

// The squares lie on the pitch from the first one on, at the designed size.
std::optional<std::pair<int, int>> LabField::cellAt(QPoint at) const {
    if (!slotsRect().contains(at))
        return std::nullopt;
    const QPointF from =
        view().inverted().map(QPointF(at) + QPointF(0.5, 0.5)) - QPointF(labels.front().pos);
    return std::pair{std::clamp(static_cast<int>(from.y() / pitch), 0, shape_.height - 1),
                     std::clamp(static_cast<int>(from.x() / pitch), 0, shape_.width - 1)};
}

void LabField::setOrigin(QPoint origin) {
    if (origin == origin_)
        return;
    origin_ = origin;
    placeWidget();
}

void LabField::setShownPitch(int shownPitch) {
    if (shownPitch == shownPitch_)
        return;
    shownPitch_ = shownPitch;
    placeWidget();
    update();
}

void LabField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (designedView()) {
        paint(painter, event->rect());
        return;
    }
    // Drawn at the designed size, scaled: the labels' text grows with their cells.
    const QTransform t = view();
    painter.setTransform(t);
    paint(painter,
          t.inverted().mapRect(QRectF(event->rect())).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Every label that reaches into the dirty rectangle is drawn, in label order, so overlapping
// labels stack there as everywhere else; the painter is clipped to what needs painting.
void LabField::paint(QPainter& painter, const QRect& dirty) const {
    // The wave's squares first, all of them: texts reach past their square.
    if (waveView)
        overlay.paint(
            painter, dirty, *waveView, front,
            [this](int k) { return designedSlot(rowOfLabel(k), columnOfLabel(k)); },
            [this](int k) { return label(k).code; });
    else if (blocksShown)
        paintBlocks(painter, dirty);
    if (weighs_ && !waveView)
        paintCosts(painter, dirty);
    const QStyle* look = style();
    const QPalette& colours = palette();
    const bool enabled = isEnabled();
    // On a square of the wave view a label takes the ink that reads on it (the same black as
    // the window's text in its usual palette).
    const bool pathShown = waveView && waveView->showsPath(front);
    const bool whole = shape_ == maze::FullSize;
    QPalette inked = colours;
    const auto drawLabel = [&](std::size_t k) {
        const LabCell& cell = labels[k];
        const QPalette* used = &colours;
        if (waveView)
            if (const std::optional<QColor> ink = overlay.inkOn(
                    waveView->number(static_cast<int>(k)), front, pathShown, cell.code);
                ink && *ink != colours.color(QPalette::WindowText)) {
                inked.setColor(QPalette::WindowText, *ink);
                used = &inked;
            }
        // A smaller maze's labels stand in the middle of their larger cells.
        QRect box = cell.rect();
        if (!whole)
            box.moveCenter(
                designedSlot(rowOfLabel(static_cast<int>(k)), columnOfLabel(static_cast<int>(k)))
                    .center());
        look->drawItemText(&painter, box, LabelAlignment | Qt::TextForceLeftToRight, *used, enabled,
                           cell.text, QPalette::WindowText);
    };
    const auto shows = [&](std::size_t k) {
        return !inksNothing(labels[k].text) && !(waveView && hidesLabel(static_cast<int>(k))) &&
               (whole || showsLabel(static_cast<int>(k)));
    };
    for (std::size_t k = 0; k < labels.size(); ++k)
        // The cheap test first: most labels lie outside a small dirty region.
        if ((dirty.intersects(labels[k].rect()) ||
             (!whole && dirty.intersects(designedSlot(rowOfLabel(static_cast<int>(k)),
                                                      columnOfLabel(static_cast<int>(k)))))) &&
            shows(k))
            drawLabel(k);
    if (hasFocus()) {
        paintCursor(painter);
        // The cursor's cell stays readable: its text over the ring ("F" would vanish under it).
        const auto k = static_cast<std::size_t>(cursor);
        if (k < labels.size() && shows(k)) {
            painter.save(); // within the cell: the label's text drawn twice nowhere else
            painter.setClipRect(designedSlot(rowOfLabel(cursor), columnOfLabel(cursor)),
                                Qt::IntersectClip);
            drawLabel(k);
            painter.restore();
        }
    }
}

void LabField::paintBlocks(QPainter& painter, const QRect& dirty) const {
    static const QColor grey = qColour(maze::Colours.block);
    for (int k = 0; k < labelCount(); ++k) {
        const QRect square = designedSlot(rowOfLabel(k), columnOfLabel(k));
        if (label(k).code == maze::cell::Block && dirty.intersects(square))
            painter.fillRect(square, grey);
    }
}

int LabField::costAt(int k) const {
    const maze::CellCode code = label(k).code;
    const int weight = weights_[static_cast<std::size_t>(k)];
    return maze::mayCost(code) ? weight : maze::LeastWeight;
}

void LabField::paintCosts(QPainter& painter, const QRect& dirty) const {
    QFont digits = font();
    digits.setPixelSize(std::max(pitch * 4 / 5, 6));
    painter.save();
    painter.setFont(digits);
    painter.setPen(Qt::black);
    for (int k = 0; k < labelCount(); ++k) {
        const QRect square = designedSlot(rowOfLabel(k), columnOfLabel(k));
        const int weight = costAt(k);
        if (weight == maze::LeastWeight || !dirty.intersects(square))
            continue;
        painter.fillRect(square, qColour(maze::costFill(weight)));
        if (blocksShown && label(k).text.isEmpty())
            painter.drawText(square, Qt::AlignCenter, QString::number(weight));
    }
    painter.restore();
}

void LabField::setWeights(const maze::CellWeights& weights) {
    if (weights == weights_)
        return;
    for (int k = 0; k < labelCount(); ++k)
        if (weights[static_cast<std::size_t>(k)] != weights_[static_cast<std::size_t>(k)])
            markChanged(k);
    weights_ = weights;
    weighs_ = maze::weighs(weights);
}

void LabField::setShowsBlocks(bool shown) {
    if (shown == blocksShown)
        return;
    blocksShown = shown;
    for (int k = 0; k < labelCount(); ++k)
        if (label(k).code == maze::cell::Block || costAt(k) != maze::LeastWeight)
            markChanged(k);
    updateChanged();
}

// The cursor in the text colour with the window's inside: it shows on the floor, on every wave
// colour and in a high-contrast palette alike.
void LabField::paintCursor(QPainter& painter) const {
    field_cursor::paint(painter, designedSlot(rowOfLabel(cursor), columnOfLabel(cursor)),
                        palette().color(QPalette::WindowText), palette().color(QPalette::Window));
}

std::optional<int> LabField::cursorMoved(const QKeyEvent* event) const {
    return field_cursor::moved(
        event, cursor, shape_.height, shape_.width,
        [this](maze::CellCode mark) {
            for (int k = 0; k < labelCount(); ++k)
                if (label(k).code == mark && showsLabel(k))
                    return k;
            return -1;
        },
        columns);
}

bool LabField::takesKey(const QKeyEvent* event) const {
    return cursorMoved(event).has_value();
}

void LabField::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> next = cursorMoved(event);
    if (!next) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCursorCell(*next);
}

void LabField::setCursorCell(int k) {
    if (k == cursor)
        return;
    update(cellSlot(rowOfLabel(cursor), columnOfLabel(cursor)));
    cursor = k;
    update(cellSlot(rowOfLabel(cursor), columnOfLabel(cursor)));
    tellCursor();
}

void LabField::focusInEvent(QFocusEvent* event) {
    update(cellSlot(rowOfLabel(cursor), columnOfLabel(cursor)));
    QWidget::focusInEvent(event);
    // Qt tells screen readers of the table's focus after this event; the cell's comes after it,
    // so that the reader ends on the cursor's cell.
    QTimer::singleShot(0, this, &LabField::tellCursor);
}

void LabField::focusOutEvent(QFocusEvent* event) {
    update(cellSlot(rowOfLabel(cursor), columnOfLabel(cursor)));
    QWidget::focusOutEvent(event);
}

// Screen readers hear the cursor's cell as the focused one, with its name and its place.
void LabField::tellCursor() {
    if (hasFocus())
        tellCellFocused(this, cursor);
}

void LabField::markChanged(int k) {
    changed.push_back(label(k).rect().united(designedSlot(rowOfLabel(k), columnOfLabel(k))));
}

// Until the path is drawn over the wave, its cells show their front's colour and no "X".
bool LabField::hidesLabel(int k) const {
    return !waveView->showsPath(front) && label(k).code == maze::cell::Path;
}

void LabField::markCells(std::span<const std::uint16_t> cells) {
    for (const std::uint16_t k : cells)
        markChanged(k);
}

void LabField::showWave(std::shared_ptr<const maze::WaveView> view, int shownFront) {
    if (view != waveView) {
        waveView = std::move(view);
        overlay.prepare(*waveView, palette().color(QPalette::Window));
        front = shownFront;
        update();
        return;
    }
    // Stepping: the fronts between the two shown change, and the one left loses its colour of
    // the current front; the path changes where it appears or goes.
    const int low = std::min(front, shownFront);
    const int high = std::max(front, shownFront);
    for (int k = std::max(low, 1); k <= high; ++k)
        markCells(waveView->front(k));
    if (waveView->showsPath(front) != waveView->showsPath(shownFront))
        markCells(waveView->path());
    front = shownFront;
    updateChanged();
}

void LabField::endWave() {
    if (!waveView)
        return;
    waveView.reset();
    front = 0;
    update();
}

QString LabField::cellName(int row, int column) const {
    const int k = row * columns + column;
    const maze::CellCode code = label(k).code;
    // A wave number shown (a cell numbered before its maze was shown) is said as it is.
    const std::string number = maze::cell::isWave(code) ? std::to_string(code) : std::string();
    const std::string_view plain = maze::cell::isWave(code) ? std::string_view(number)
                                   : blocksShown && code == maze::cell::Block
                                       ? maze::BlockNameWhileEditing
                                       : maze::kindOf(code).spoken;
    if (!waveView) {
        const QString name = QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size()));
        const int weight = costAt(k);
        return weight == maze::LeastWeight ? name
                                           : name + QStringLiteral(", Kosten %1").arg(weight);
    }
    return QString::fromStdString(waveView->cellName(k, front, plain, code == maze::cell::Path));
}

void LabField::announce(const QString& text, bool again) {
    if (text == spoken && !again)
        return;
    spoken = text;
    tellDescriptionChanged(this);
}
