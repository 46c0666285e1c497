/*
 * Builds a form from a worksheet's options and reads the choice back from its boxes. opened_ keeps
 * the options it was given, so chosen() replaces the task and the two wave numbers and passes the
 * rest through. showTask() enables the number boxes that matter to the task, at each change of it
 * and once at the start.
 */
#include "sheet_dialog.h"

#include <maze/grid.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

struct TaskEntry {
    picture::SheetTask task;
    const char* name;
};
constexpr TaskEntry Tasks[] = {
    {picture::SheetTask::Wave, "Die ganze Welle und den Rückweg"},
    {picture::SheetTask::Fronts, "Nur die ersten Wellen"},
    {picture::SheetTask::Trace, "Nur den Rückweg (die Welle ist eingetragen)"},
    {picture::SheetTask::Reachable, "Ist F erreichbar? (ja oder nein)"},
    {picture::SheetTask::Expand, "Welche Felder erweitert A*?"},
};

} // namespace

SheetDialog::SheetDialog(const picture::SheetOptions& chosen, QWidget* parent)
    : QDialog(parent), opened_(chosen), task_(new QComboBox(this)), given_(new QSpinBox(this)),
      upTo_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    for (const TaskEntry& entry : Tasks) {
        // The task travels as the entry's data, not its position, so the entries can be reordered
        // freely.
        task_->addItem(QString::fromUtf8(entry.name), static_cast<int>(entry.task));
        // The entry just added is the last one. Where no entry matches, the box stays on the
        // first.
        if (entry.task == chosen.task)
            task_->setCurrentIndex(task_->count() - 1);
    }
    given_->setRange(0, maze::CellCount);
    given_->setValue(chosen.fronts);
    // Shown in place of the box's least value, 0.
    given_->setSpecialValueText(QStringLiteral("keine"));
    upTo_->setRange(1, maze::CellCount);
    // chosen() gives 0 here for tasks without a last front, which lies below the box's range; such
    // options open with 1.
    upTo_->setValue(std::max(chosen.upTo, 1));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Aufgabe:"), task_);
    form->addRow(QStringLiteral("&Schon eingetragene Wellen:"), given_);
    form->addRow(QStringLiteral("&Bis zur Welle:"), upTo_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(task_, &QComboBox::currentIndexChanged, this, &SheetDialog::showTask);
    // The signal is connected only after the box is filled, so the first state has to be set by
    // hand.
    showTask();
}

// Only the fronts task has a last front; the trace's page has every front given.
void SheetDialog::showTask() {
    const auto task = chosen().task;
    upTo_->setEnabled(task == picture::SheetTask::Fronts);
    given_->setEnabled(task != picture::SheetTask::Trace);
}

picture::SheetOptions SheetDialog::chosen() const {
    picture::SheetOptions options = opened_;
    options.task = static_cast<picture::SheetTask>(task_->currentData().toInt());
    // A disabled box still gives its number, so the trace task returns one here too.
    options.fronts = given_->value();
    options.upTo = options.task == picture::SheetTask::Fronts ? upTo_->value() : 0;
    return options;
}
