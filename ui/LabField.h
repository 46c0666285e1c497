#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

#include <vector>

// One cell label of the maze picture: a text at a position, sized to its text. It is a light
// label, with no window or events of its own: the field it belongs to paints it.
struct LabCell {
    QPoint pos;
    QSize size;
    QString text;

    QRect rect() const { return {pos, size}; }
};

// The maze picture: the window's cell labels, painted by this one widget in label order, so that
// a later label is drawn over an earlier one where they overlap, as sibling labels stack. Each
// looks as the toolkit's plain label does: the window's font and text colour, no background, a
// size that follows its text and no clipping to the cell pitch. The widget lies at the window's
// origin, so label positions are window positions. It takes neither focus nor mouse clicks; for
// screen readers it is one table of rows and columns.
class LabField : public QWidget {
    Q_OBJECT

  public:
    LabField(int rows, int columns, int pitch, QWidget* window);

    int rowCount() const { return rows; }
    int columnCount() const { return columns; }
    int labelCount() const { return static_cast<int>(labels.size()); }
    const LabCell& label(int k) const { return labels[static_cast<std::size_t>(k)]; }

    // A new label with empty text at a window position; labels are numbered as they are added.
    void addLabel(QPoint pos);
    // Gives label k a new text and size, and notes what it covered and covers.
    void setLabelText(int k, const QString& text);
    // Notes label k for repainting although its text stays, as when its look changes.
    void markChanged(int k);
    // Asks for one repaint of everything the labels changed since the last call covered.
    void updateChanged();
    // Paints the labels that reach into `dirty` (in this widget's coordinates) with `painter`:
    // onto the screen from paintEvent, or into an image or a file.
    void paint(QPainter& painter, const QRect& dirty) const;
    // Where the label of cell (row, column) stands, one pitch square, in window coordinates.
    QRect cellSlot(int row, int column) const;
    // The squares of all cells together.
    QRect slotsRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int rowOfLabel(int k) const { return k / columns; }
    int columnOfLabel(int k) const { return k % columns; }
    QSize measure(const QString& text);
    void coverLabel(const QRect& rect);

    int rows;
    int columns;
    int pitch;
    std::vector<LabCell> labels;
    QHash<QString, QSize> sizes; // all labels share the font, so a size depends on the text only
    std::vector<QRect> changed;  // what changed labels covered before or cover now
};
