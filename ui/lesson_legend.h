#pragma once

#include <QWidget>

class QPainter;

// What the lesson's colours mean: the scale of wave numbers 1 … N, the front just reached, the
// " " cells, unreached floor, the path, the walls, S and F, each a swatch with its words.
class LessonLegend : public QWidget {
    Q_OBJECT

  public:
    explicit LessonLegend(QWidget* parent = nullptr);

    void setHighest(int highest);
    // The legend in `area`, as the widget paints it and the saved picture draws it.
    static void paint(QPainter& painter, const QRect& area, int highest);
    static int heightFor(int width);

    QSize sizeHint() const override { return {360, heightFor(360)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return heightFor(width); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int highest_ = 1;
};
