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
    // The fronts the maze page numbers for a start (labyrinth-cli sheet --fronts K); the
    // dialogs ask for it, 0 at first.
    void setFronts(int fronts);
    // On A4, or Letter where the system measures in inches; why it failed, or empty.
    QString save(const QString& path) const;
    void saveFromDialog();
#ifdef LABYRINTH_PRINTING
    void print(QPrinter& printer) const;
    void printFromDialog();
#endif

  private:
    QString title() const;
    bool askFronts();

    const maze::Session& session;
    QWidget* window;
    int fronts = 0;
};
