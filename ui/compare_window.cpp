/*
 * Runs every algorithm on one maze once, then replays the stored results side by side. A single
 * player holds the position for all fields: buttons, shortcuts and the clock change it, and
 * showStep redraws everything from it. Adding, removing or switching a field searches nothing
 * anew; it goes through restart, which fits the player to the searches now shown. An algorithm's
 * enum value serves as its index into the results and into each field's combo box, so those orders
 * must stay the same.
 */
#include "compare_window.h"

#include "player_keys.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The length is passed along because a string_view need not end in a null character.
QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CompareWindow::CompareWindow(const maze::LabState& marked, const maze::CellWeights& weights,
                             const QString& title, std::vector<maze::Algorithm> shown,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), marked_(marked), weights_(weights),
      all_(maze::compare(maze::Algorithms, marked, weights)) {
    // Closing destroys the window, so it has to be created with new, and a pointer kept to it
    // dangles after Escape.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vergleichen – ") + title);
    fields_ = new QHBoxLayout;

    // The player, for every field at once, and the fields' number.
    auto* player = new QHBoxLayout;
    // Names and keys run in parallel, and showStep enables the buttons by these positions: 0 and 1
    // go back, 2 plays, 3 and 4 go forward.
    const char* names[5] = {"Anfang", "Zurück", "Abspielen", "Vor", "Ende"};
    const maze::Player::Key keys[5] = {maze::Player::Key::Home, maze::Player::Key::Left,
                                       maze::Player::Key::Space, maze::Player::Key::Right,
                                       maze::Player::Key::End};
    for (int i = 0; i < 5; ++i) {
        controls_[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(names[i]), this);
        // Copied for the lambda, since the array and the loop counter are gone when a click
        // arrives.
        const maze::Player::Key key = keys[i];
        connect(controls_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, key] { press(key); });
        player->addWidget(controls_[static_cast<std::size_t>(i)]);
    }
    auto* speed = new QComboBox(this);
    speed->setAccessibleName(QStringLiteral("Tempo"));
    for (const int s : {5, 10, 20, 60, 120})
        speed->addItem(QStringLiteral("%1 Schritte/s").arg(s), s);
    // Set before the connection below, so this does not reach the player: entry 2, 20 steps a
    // second, has to match the speed a fresh player starts with.
    speed->setCurrentIndex(2);
    // A running clock keeps its old interval until started again; a paused one gets the new
    // interval at the next press.
    connect(speed, &QComboBox::currentIndexChanged, this, [this, speed] {
        player_.setSpeed(speed->currentData().toInt());
        if (player_.playing())
            clock_.start(player_.tickMilliseconds());
    });
    player->addWidget(speed);
    position_ = new QLabel(this);
    player->addWidget(position_, 1);
    add_ = new QPushButton(QStringLiteral("Feld hinzufügen"), this);
    remove_ = new QPushButton(QStringLiteral("Feld entfernen"), this);
    connect(add_, &QPushButton::clicked, this, &CompareWindow::addSide);
    connect(remove_, &QPushButton::clicked, this, &CompareWindow::removeSide);
    player->addWidget(add_);
    player->addWidget(remove_);

    // The figures of all seven on this maze.
    const QStringList headings{
        QStringLiteral("Verfahren"),     QStringLiteral("Weg"),       QStringLiteral("Kosten"),
        QStringLiteral("besucht"),       QStringLiteral("erweitert"), QStringLiteral("gelesen"),
        QStringLiteral("Warteschlange"), QStringLiteral("Bits"),      QStringLiteral("kürzester")};
    table_ =
        new QTableWidget(static_cast<int>(all_.size()), static_cast<int>(headings.size()), this);
    table_->setAccessibleName(QStringLiteral("Die Zahlen aller Verfahren"));
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(all_.size()); ++row) {
        const maze::SearchResult& r = all_[static_cast<std::size_t>(row)];
        const QString none = QStringLiteral("keiner");
        // A search without a way still has its effort figures; only length, cost and the verdict
        // on the shortest way are replaced by a word or a dash.
        const QStringList cells{words(maze::algorithmTitle(r.algorithm)),
                                r.found ? QString::number(r.length) : none,
                                r.found ? QString::number(r.cost) : QStringLiteral("–"),
                                QString::number(r.visited),
                                QString::number(r.expanded),
                                QString::number(r.scanned),
                                QString::number(r.queue),
                                QString::number(r.bits),
                                !r.found     ? QStringLiteral("–")
                                : r.shortest ? QStringLiteral("ja")
                                             : QStringLiteral("nein")};
        for (int col = 0; col < static_cast<int>(cells.size()); ++col)
            table_->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    table_->resizeColumnsToContents();
    // Every row in sight, no scrolling: seven rows are few.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Header, the sum of all row heights and the frame above and below; this comes after the rows
    // are filled, and the hidden vertical header still knows their heights.
    table_->setFixedHeight(table_->horizontalHeader()->height() +
                           table_->verticalHeader()->length() + 2 * table_->frameWidth());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields_, 1);
    layout->addLayout(player);
    layout->addWidget(table_);
    for (const PlayerKey& k : PlayerKeys) {
        auto* shortcut = new QShortcut(QKeySequence(k.key), this);
        const maze::Player::Key meaning = k.meaning;
        connect(shortcut, &QShortcut::activated, this, [this, meaning] { press(meaning); });
    }
    connect(&clock_, &QTimer::timeout, this, &CompareWindow::tick);
    if (shown.empty())
        shown = {maze::Algorithm::Lee, maze::Algorithm::AStar};
    // Entries past the fourth are dropped without notice: six algorithms given show the first
    // four.
    shown.resize(std::min<std::size_t>(shown.size(), MostSides));
    for (const maze::Algorithm a : shown)
        makeSide(a);
    // The list cannot be empty here, because the default pair was filled in above, so front() is
    // valid.
    if (sides() == 1) // the lesson's page of one relative
        setWindowTitle(QStringLiteral("Lektion: ") + words(maze::algorithmTitle(shown.front())) +
                       QStringLiteral(" – ") + title);
    resize(sides() > 2 ? 1400 : 1000, 800);
    // Comes last because showStep writes to the buttons, the position label and every side, all of
    // which must exist by then.
    restart();
}

void CompareWindow::makeSide(maze::Algorithm shown) {
    // The new side's index, kept by the combo box's lambda for good. It stays right because sides
    // are only added and removed at the end.
    const int side = sides();
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QComboBox(box);
    choice->setAccessibleName(QStringLiteral("Verfahren %1").arg(side + 1));
    for (const maze::Algorithm a : maze::Algorithms)
        choice->addItem(words(maze::algorithmTitle(a)), static_cast<int>(a));
    // Chosen before the connection is made: otherwise setAlgorithm would run for a side that is
    // not yet in sides_.
    choice->setCurrentIndex(static_cast<int>(shown));
    connect(choice, &QComboBox::currentIndexChanged, this, [this, side, choice] {
        setAlgorithm(side, static_cast<maze::Algorithm>(choice->currentData().toInt()));
    });
    auto* field = new SearchField(box);
    auto* counters = new QLabel(box);
    counters->setWordWrap(true);
    auto* sentence = new QLabel(box);
    sentence->setWordWrap(true);
    auto* rules = new QListWidget(box);
    rules->setAccessibleName(QStringLiteral("Regeln %1").arg(side + 1));
    rules->setFocusPolicy(Qt::NoFocus); // lit, never focused: the reader stays on the player
    rules->setMaximumHeight(150);
    rules->setWordWrap(true); // a long rule wraps in a narrow field
    rules->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The field as tall as it is wide, its words right under it; what height is left stays below.
    column->addWidget(choice);
    column->addWidget(field);
    column->addWidget(counters);
    column->addWidget(sentence);
    column->addWidget(rules);
    column->addStretch(1);
    fields_->addWidget(box, 1);
    // The values follow the order in which Side declares its members.
    sides_.push_back({shown, box, choice, field, counters, sentence, rules});
}

bool CompareWindow::addSide() {
    if (sides() >= MostSides)
        return false;
    // Takes the first algorithm in list order that no side shows: with the first two in the list
    // on view, the third. Lee stands in if all are shown, so that end() is never dereferenced.
    auto unshown =
        std::find_if(maze::Algorithms.begin(), maze::Algorithms.end(), [this](maze::Algorithm a) {
            return std::none_of(sides_.begin(), sides_.end(),
                                [a](const Side& s) { return s.shown == a; });
        });
    makeSide(unshown == maze::Algorithms.end() ? maze::Algorithm::Lee : *unshown);
    restart();
    return true;
}

bool CompareWindow::removeSide() {
    if (sides() <= 1)
        return false;
    // Deleting the box takes its child widgets and their connections with it and frees its place
    // in the layout. The entry now holds dangling pointers, so it is popped before restart walks
    // the sides.
    delete sides_.back().box;
    sides_.pop_back();
    restart();
    return true;
}

void CompareWindow::setAlgorithm(int side, maze::Algorithm algorithm) {
    Side& s = sides_[static_cast<std::size_t>(side)];
    s.shown = algorithm;
    // When called from code, this changes the combo box, whose signal calls setAlgorithm again.
    // The nested call finds the index already equal and goes no deeper, so the recursion ends
    // there; a choice made by the user skips this line.
    if (s.choice->currentIndex() != static_cast<int>(algorithm))
        s.choice->setCurrentIndex(static_cast<int>(algorithm));
    restart();
}

maze::Algorithm CompareWindow::algorithm(int side) const {
    return at(side).shown;
}

// The player runs to the last step of the longest search; the shorter ones stay at their end.
void CompareWindow::restart() {
    // Searches of 40 and 65 steps give 65, with position 0 before the first step.
    int last = 0;
    for (const Side& s : sides_)
        last =
            std::max(last, static_cast<int>(all_[static_cast<std::size_t>(s.shown)].steps.size()));
    // Read before the player is replaced, and cut to the new end: at step 65, removing the longer
    // search of 65 leaves 40. The speed is carried over too, and stopping the clock halts a
    // running playback.
    const int at = std::min(player_.position(), last);
    player_ = maze::Player(last, player_.speed());
    player_.stepTo(at);
    clock_.stop();
    showStep();
}

void CompareWindow::press(maze::Player::Key key) {
    const maze::Player::Answer answer = player_.press(key);
    // This answer asks to close the window and is not the key End, which jumps to the last step.
    // Returning skips a redraw of a closing window.
    if (answer == maze::Player::Answer::End) {
        close();
        return;
    }
    // Starting a running clock begins its interval afresh, so a key that leaves the player playing
    // is followed by one full interval.
    if (player_.playing())
        clock_.start(player_.tickMilliseconds());
    else
        clock_.stop();
    showStep();
}

void CompareWindow::tick() {
    player_.tick();
    // Checked after the step, as that step may have ended the playback; the redraw below still
    // shows it.
    if (!player_.playing())
        clock_.stop();
    showStep();
}

QString CompareWindow::sentenceText(int side) const {
    // The shared position can lie beyond this side's own last step when another search is longer.
    return QString::fromStdString(maze::relativeSentence(result(side), player_.position()));
}

QString CompareWindow::countersText(int side) const {
    const maze::SearchResult& r = result(side);
    return words(maze::algorithmTitle(r.algorithm)) + QStringLiteral(": ") +
           QString::fromStdString(maze::searchCounters(r, player_.position()));
}

void CompareWindow::showStep() {
    for (int side = 0; side < sides(); ++side) {
        const Side& s = at(side);
        const maze::SearchResult& r = result(side);
        s.field->show(marked_.LabGrid, weights_, r, player_.position());
        s.counters->setText(countersText(side));
        s.sentence->setText(sentenceText(side));
        // The list is refilled only when the algorithm changes, not at each step. The count check
        // is needed for a new list: its unset property reads as 0, which equals the first
        // algorithm's value, and its rules would never be filled in.
        if (s.rules->property("algorithm").toInt() != static_cast<int>(r.algorithm) ||
            s.rules->count() == 0) {
            s.rules->clear();
            for (const std::string_view line : maze::relativeRules(r.algorithm))
                s.rules->addItem(words(line));
            s.rules->setProperty("algorithm", static_cast<int>(r.algorithm));
        }
        // The row is set only when it differs, so steps that stay on the same rule leave the list
        // alone.
        if (const int line = maze::relativeRuleLine(r, player_.position());
            s.rules->currentRow() != line)
            s.rules->setCurrentRow(line);
    }
    position_->setText(
        QStringLiteral("Schritt %1 von %2").arg(player_.position()).arg(player_.last()));
    controls_[0]->setEnabled(player_.canGoBack());
    controls_[1]->setEnabled(player_.canGoBack());
    controls_[2]->setEnabled(player_.canPlay());
    // One button serves both ways, so its label follows the player's state, also when playback
    // ends by itself.
    controls_[2]->setText(player_.playing() ? QStringLiteral("Anhalten")
                                            : QStringLiteral("Abspielen"));
    controls_[3]->setEnabled(player_.canGoForward());
    controls_[4]->setEnabled(player_.canGoForward());
    add_->setEnabled(sides() < MostSides);
    remove_->setEnabled(sides() > 1);
}
