#pragma once

#include <maze/maze_file.h>
#include <maze/player.h>
#include <maze/relatives.h>
#include <maze/session.h>
#include <maze/stroke.h>
#include <maze/wave_view.h>

#include "maze_document.h"
#include "recent_files.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class CalmVoice;
class HandbookWindow;
class LabField;
class QMenuBar;
class LessonWindow;
class CompareWindow;
class MazeEditor;
struct LabCell;
class QPrinter;
class QPushButton;
class QShortcut;
class WavePlayer;
class Worksheets;

namespace Ui {
class TLabyrinth;
}

// The main window: three buttons and the maze as 2500 one-character labels, painted by one
// field widget.
class TLabyrinth : public QWidget {
    Q_OBJECT

  public:
    // Where generation and placement take their seeds: the tick counter, or a test's choice.
    using SeedSource = maze::Session::SeedSource;

    explicit TLabyrinth(SeedSource seeds = {}, QWidget* parent = nullptr);
    ~TLabyrinth() override;

    // The maze the window shows; it lives as long as the window.
    const maze::LabState& labState() const;

    const LabCell& labCell(int k) const;
    const LabField* labField() const { return LabCells; }
    QPushButton* createLabButton() const;
    QPushButton* workLabButton() const;
    QPushButton* createStarFinButton() const;

    // The command that makes the maze on the screen again, seeds included:
    // "labyrinth-cli run create=5 place=6 solve"; empty before the first step.
    QString stepsCommand() const;
    // Writes the picture to `path`: as SVG, the picture labyrinth-cli run --svg prints for the
    // same steps, when the name ends in .svg, else the field as PNG at its size on the screen.
    // Returns why it failed, or an empty text; a failed write leaves no file behind.
    QString savePicture(const QString& path) const;

    // The wave view of the last solve, as the field's menu entry "Welle zeigen" starts and
    // ends it: it plays front by front at FrontsPerSecond, then stays at the last front.
    static constexpr int FrontsPerSecond = maze::Player::FirstSpeed;
    bool mayShowWave() const { return session.wave() != nullptr; }
    bool waveShown() const;
    void setWaveShown(bool shown);
    // Shows front k of the wave view at once and holds it there: the player stops.
    void showWaveFront(int k);
    const WavePlayer* waveView() const { return wavePlayer; }
#ifdef LABYRINTH_ANIMATION
    // "Animation speichern…" of the field's menu: the flood as the wave view plays it, the
    // lesson's pictures of its steps 0 to the pass that meets F (or ends), without numbers, a
    // frame each at FrontsPerSecond; as labyrinth-cli run --gif or --apng --step 0..K writes it.
    // Why it failed, or empty.
    QString saveWaveAnimation(const QString& path) const;
    void saveWaveAnimationAs();
#endif

    // "Vergleichen…": Lee's relatives on the maze shown, side by side, in a window of its own
    // that any step of the main window closes; the maze needs S and F. Null without them.
    bool mayCompare() const {
        return session.hasStart() && session.hasFinish();
    }
    CompareWindow* openComparison();
    // The lesson's page of one relative (its "Verwandte Verfahren"): the comparison with that
    // algorithm's field alone, opened beside the lesson, which stays.
    CompareWindow* openRelativePage(maze::Algorithm algorithm);

    // "Schritt für Schritt…": the last solve's lesson in a window of its own, which any step of
    // the main window closes. Null while none is open.
    LessonWindow* openLesson();
    // A new maze, its marks joined by a way (whatever "Start und Ziel verbunden" says), solved,
    // and its lesson opened, as `labyrinth --lesson` starts.
    LessonWindow* startWithLesson();
    LessonWindow* lessonWindow() const;

    // Edit mode, "Bearbeiten" in the field's menu. While it is on, a click or a drag on a cell
    // inside the ring toggles wall and floor (a drag paints the kind its first cell was given),
    // S and F are dragged to a floor cell, and on the field Space toggles the cursor's cell and S
    // and F put the marks there; Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. " " cells are
    // shown grey. With the wave view or the lesson open, every edit solves again at once.
    bool editing() const;
    void setEditing(bool on);
    static constexpr int EditFrameWidth = 2; // the frame round the field while editing
    // The edits as the pointer and the keys make them; each does nothing where the session
    // refuses it.
    void toggleCell(int row, int col);
    void putMark(maze::CellCode mark, int row, int col);
    // "Perfektes Labyrinth": a maze with exactly one way between any two floor cells, made as
    // "Labyrinth Erzeugen" makes its own (asking first over unsaved edits).
    void createPerfectLab();
    // "Leeres Feld" and "Feld aus Wänden": maze::StepKind::EmptyField or WallField.
    void newField(maze::StepKind kind);
    // "Größe…": the size and wall share of the mazes made next (steps size=WxH, walls=P), and
    // a new maze of them at once, as "Labyrinth Erzeugen" makes one (asking first over unsaved
    // edits). The field keeps its square; a smaller maze has larger cells. False where the
    // shape is none (outside 5 × 5 … 50 × 50, walls over 60 %) or the edits were kept.
    void chooseMazeShape();
    bool setMazeShape(const maze::MazeShape& shape);
    // What `labyrinth --size WxH --walls P` starts with: the shape, for every new maze.
    void setNextShape(const maze::MazeShape& shape);
    maze::MazeShape nextShape() const {
        return {session.nextSize(), session.wallShare()};
    }
    void undoEdit();
    void redoEdit();
    // What a drag draws while editing: the cells it passes, a line or a rectangle ("Zeichnen" in
    // the field's menu), with a brush one or three cells wide ("Breiter Pinsel").
    void setDrawingTool(maze::DrawingTool tool);
    void setBrush(int brush);
    maze::DrawingTool drawingTool() const;
    int brush() const;

    // "Weg löschen": the last solve's numbers and path off the field, walls and marks kept, an
    // undo point; the wave view and the lesson close. Nothing where no solve is shown.
    void clearPath();
    bool mayClearPath() const;
    // "Start und Ziel verbunden": "Start/Zielmarke Setzen" puts the marks only on two cells a
    // way joins (the step joined), so that solving finds a path. Off at first.
    bool joinedMarks() const {
        return joinedMarks_;
    }
    void setJoinedMarks(bool on);
    const maze::Session& labSession() const {
        return session;
    }

    // The maze as a maze file: "Labyrinth öffnen…" (Ctrl+O), a file dropped on the window,
    // `labyrinth FILE`; saving writes the maze without its solve. Each returns why it failed
    // (German, naming the file), or an empty text; a failure changes nothing. Opening over
    // unsaved edits asks first (mayDiscardEdits); declined, nothing changes and nothing failed.
    // A maze opened or saved is the window's document (ui/maze_document.h): its file is where
    // "Labyrinth speichern" (Ctrl+S) writes, its name and unsaved edits are in the title.
    QString openMazeFile(const QString& path);
    QString saveMazeFile(const QString& path);
    // "Labyrinth einfügen" (Ctrl+V): a maze file's text, a page link's steps (?run=…) or the
    // line "Schritte kopieren" gives (labyrinth-cli run …) taken from the clipboard, shown as
    // a new maze of no file (asking first over unsaved edits). Why it was not taken, in German,
    // or an empty text; a refusal changes nothing.
    QString pasteMaze(const QString& text);
    const MazeDocument& mazeDocument() const {
        return document;
    }
    // "Zuletzt geöffnet": the maze files opened or saved last (ui/recent_files.h), each opened
    // as "Labyrinth öffnen…" opens it; one that is gone is said so and leaves the list.
    QStringList recentFiles() const {
        return recent.files();
    }
    void openRecentFile(const QString& path);
    // Unsaved edits asked about: "Änderungen speichern?" with Speichern, Verwerfen and
    // Abbrechen. Whether the window may go on (saved, or discarded; or nothing unsaved).
    bool mayDiscardEdits();
    // "Labyrinth speichern": to the document's file, or where "Speichern unter…" asks.
    // Whether it was saved.
    bool saveMaze();
    bool saveMazeAs();

    // Worksheets of the maze shown (it needs S and F): the maze page and its key, as
    // labyrinth-cli sheet writes them for the same steps. "Drucken…" (Ctrl+P) shows Qt's print
    // preview and dialog (PDF among its printers) where the build has printing;
    // "Arbeitsblatt als PDF…" saves them, on A4 or where the system measures in inches Letter.
    // The worksheets (ui/worksheets.h), made when first asked for.
    bool mayPrintWorksheet() const {
        return session.phase() == maze::Phase::Marked;
    }
    Worksheets& worksheets();

    // The menu bar (ui/window_commands.h): every command of the field's menu, grouped. Shown,
    // it sits above the client area, which keeps its size and places: the window grows by the
    // bar's height. "Menüleiste anzeigen" (Ctrl+M) chooses it and keeps the choice for the next
    // start (chooseMenuBar); setMenuBarShown shows or hides it for this start alone (--menu).
    bool menuBarShown() const;
    void setMenuBarShown(bool shown);
    void chooseMenuBar(bool shown);
    const QMenuBar* menuBar() const {
        return bar_;
    }
    // "Handbuch" (F1): the German handbook in a window of its own, made when first asked for.
    HandbookWindow* showHandbook();
    // "Über Labyrinth": the version, the licence, the Qt it runs on, and where it keeps things.
    void showAbout();
    // The first start's hint: the field's menu holds the views, editing, files and worksheets.
    // Shown over the field until a click, a key or half a minute; said to screen readers.
    void showHint();
    bool hintShown() const;
    static const QString HintText;

  signals:
    // The field shows front k of the wave now (painted at the next paint event).
    void waveFrontShown(int k);
    // Edit mode came on or went off ("Bearbeiten", Ctrl+B, or a new field).
    void editingChanged(bool on);

  public slots:
    void cmd_CreateLabClick();
    void cmd_CreateStarFinClick();
    void cmd_WorkLabClick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    friend class WindowCommands;
    void FormShow();
    void ShowAllCells();
    void ShowPathCells();
    void announceNewPicture();
    void fitFrameOnScreen();
    void followSteps();
    void showFieldMenu(const QPoint& where);
    QPoint focusedCentre() const;
    void savePictureAs();
    void copySteps();
    void afterEdit(const QString& said, std::optional<std::pair<int, int>> cell = std::nullopt);
    void solveLive();
    void endViews();
    void openMazeFromDialog();
    QString dialogFolder() const;
    void pasteFromClipboard();
    void showMazeFile(const maze::MazeFile& file); // a maze file's maze, the views ended
    void createClicked(); // "Labyrinth Erzeugen": asks first over unsaved edits
    void sayStep(std::string_view words);
    // The field's cells as large as the client area holds them (whole pixels, at least half the
    // designed ones), the buttons below it: exactly as designed at the designed size.
    void fitContentsToSize();

    std::unique_ptr<Ui::TLabyrinth> ui;
    maze::Session session; // the maze and the order of its steps
    MazeDocument document; // the maze's file and its unsaved edits
    RecentFiles recent;
    bool formShown = false;
    bool frameFitted = false;         // once framed, the frame was fitted to the screen
    LabField* LabCells = nullptr;     // the cell labels, made by FormShow
    WavePlayer* wavePlayer = nullptr; // the wave view, made with the field
    CalmVoice* stepVoice = nullptr;   // what each step did, said as the page says it
    QPointer<LessonWindow> lesson;
    QPointer<CompareWindow> comparison;
    std::unique_ptr<MazeEditor> editor_; // edit mode (ui/maze_editor.h), made when first used
    MazeEditor& editor();
    std::unique_ptr<Worksheets> sheets;
    bool joinedMarks_ = false;
    QMenuBar* bar_ = nullptr;
    bool barShown_ = false;
    QPointer<HandbookWindow> handbook;
    QPointer<QWidget> hint;
    int barHeight() const;
};
