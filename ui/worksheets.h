#pragma once

// Worksheets of the maze a session shows (it needs S and F): the maze page and its key, as
// labyrinth-cli sheet writes them for the same steps; printed through Qt's print preview and
// dialog where the build has printing, or saved as PDF. The main window makes one when first
// asked.

#include <maze/session.h>
#include <picture/worksheet.h>

#include <QString>

#include <vector>

class QPrinter;
class QWidget;

class Worksheets {
  public:
    // Dialogs open over `window`.
    Worksheets(const maze::Session& session, QWidget* window);

    bool mayPrint() const { return session.phase() == maze::Phase::Marked; }
    std::vector<picture::SheetPage> pages(picture::Paper paper) const;
    // What the maze page asks and the fronts it numbers for a start (labyrinth-cli sheet --task
    // and --fronts); the dialogs ask for it, the whole wave with none given at first. The paper
    // is the printer's or the system's, whatever `choice` says.
    void setChoice(const picture::SheetOptions& choice);
    const picture::SheetOptions& choice() const { return choice_; }
    // The choice asked in a dialog over the window; false where it was cancelled.
    bool askChoice();
    // On A4, or Letter where the system measures in inches; why it failed, or empty.
    QString save(const QString& path) const;
    void saveFromDialog();
#ifdef LABYRINTH_PRINTING
    void print(QPrinter& printer) const;
    void printFromDialog();
#endif

  private:
    QString title() const;

    const maze::Session& session;
    QWidget* window;
    picture::SheetOptions choice_;
};
