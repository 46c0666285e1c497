/*
 * Offers a list of squares beside boxes for width, height and wall share. The two side boxes hold
 * the result in every case: showSize() copies a listed square into them and locks them, or unlocks
 * them for typing. chosen() therefore reads the boxes and never the list.
 */
#include "size_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

// The squares a lesson starts with, small and sparse first, up to the full field.
constexpr int Squares[] = {8, 12, 16, 20, 30, 50};
// Stands in the list's data where a square has its side, so it must not equal any of Squares.
constexpr int OtherSize = 0; // the entry whose width and height are typed

} // namespace

SizeDialog::SizeDialog(const maze::MazeShape& shown, QWidget* parent)
    : QDialog(parent), size_(new QComboBox(this)), width_(new QSpinBox(this)),
      height_(new QSpinBox(this)), walls_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Größe des Labyrinths"));
    for (const int side : Squares)
        size_->addItem(QStringLiteral("%1 × %1 Felder").arg(side), side);
    size_->addItem(QStringLiteral("Andere Größe"), OtherSize);
    // 30 × 20 is no square and gives OtherSize, which is found as the last entry. 25 × 25 gives
    // 25, which is not in the list: findData() returns -1 and the last entry is taken as well.
    const int square = shown.size.width == shown.size.height ? shown.size.width : OtherSize;
    const int at = size_->findData(square);
    size_->setCurrentIndex(at >= 0 ? at : size_->count() - 1);
    for (QSpinBox* side : {width_, height_}) {
        side->setRange(maze::LeastSide, maze::GridSize);
        side->setSuffix(QStringLiteral(" Felder"));
    }
    // Set after the range, which would otherwise not yet bound them.
    width_->setValue(shown.size.width);
    height_->setValue(shown.size.height);
    walls_->setRange(0, maze::MostWallShare);
    walls_->setSuffix(QStringLiteral(" %"));
    walls_->setValue(shown.wallShare);
    walls_->setToolTip(QStringLiteral("Wie viele Felder eines neuen Labyrinths Wände werden; "
                                      "üblich sind 39 %"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Größe:"), size_);
    form->addRow(QStringLiteral("&Breite:"), width_);
    form->addRow(QStringLiteral("&Höhe:"), height_);
    form->addRow(QStringLiteral("&Wände:"), walls_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(size_, &QComboBox::currentIndexChanged, this, &SizeDialog::showSize);
    // The list was set before its signal was connected, so the boxes are locked or unlocked here
    // for the first time.
    showSize();
}

// A square from the list sets both sides; "Andere Größe" lets them be typed.
void SizeDialog::showSize() {
    const int side = size_->currentData().toInt();
    const bool typed = side == OtherSize;
    width_->setEnabled(typed);
    height_->setEnabled(typed);
    // On a change to typed sizes the boxes keep the last square's sides: after 12 × 12, typing
    // starts from 12 and 12.
    if (!typed) {
        width_->setValue(side);
        height_->setValue(side);
    }
}

maze::MazeShape SizeDialog::chosen() const {
    return {{width_->value(), height_->value()}, walls_->value()};
}
