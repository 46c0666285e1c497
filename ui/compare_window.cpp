#include "compare_window.h"

#include "player_keys.h"

#include <QComboBox>
#include <QGridLayout>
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

QString words(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CompareWindow::CompareWindow(const maze::LabState& marked, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), marked_(marked),
      all_(maze::compare(maze::Algorithms, marked, maze::evenWeights())) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vergleichen – ") + title);
    auto* sides = new QGridLayout;
    for (int side = 0; side < Sides; ++side) {
        auto* choice = new QComboBox(this);
        choice->setAccessibleName(QStringLiteral("Verfahren %1").arg(side + 1));
        for (const maze::Algorithm a : maze::Algorithms)
            choice->addItem(words(maze::algorithmTitle(a)), static_cast<int>(a));
        choice->setCurrentIndex(static_cast<int>(shown_[static_cast<std::size_t>(side)]));
        connect(choice, &QComboBox::currentIndexChanged, this, [this, side, choice] {
            setAlgorithm(side, static_cast<maze::Algorithm>(choice->currentData().toInt()));
        });
        auto* field = new SearchField(this);
        auto* counters = new QLabel(this);
        counters->setWordWrap(true);
        sides->addWidget(choice, 0, side);
        sides->addWidget(field, 1, side);
        sides->addWidget(counters, 2, side);
        auto* sentence = new QLabel(this);
        sentence->setWordWrap(true);
        auto* rules = new QListWidget(this);
        rules->setAccessibleName(QStringLiteral("Regeln %1").arg(side + 1));
        rules->setFocusPolicy(Qt::NoFocus); // lit, never focused: the reader stays on the player
        rules->setMaximumHeight(110);
        sides->addWidget(sentence, 3, side);
        sides->addWidget(rules, 4, side);
        sentences_[static_cast<std::size_t>(side)] = sentence;
        rules_[static_cast<std::size_t>(side)] = rules;
        choices_[static_cast<std::size_t>(side)] = choice;
        fields_[static_cast<std::size_t>(side)] = field;
        counters_[static_cast<std::size_t>(side)] = counters;
    }
    sides->setRowStretch(1, 1);

    // The player, for both fields at once.
    auto* player = new QHBoxLayout;
    const char* names[5] = {"Anfang", "Zurück", "Abspielen", "Vor", "Ende"};
    const maze::Player::Key keys[5] = {maze::Player::Key::Home, maze::Player::Key::Left,
                                       maze::Player::Key::Space, maze::Player::Key::Right,
                                       maze::Player::Key::End};
    for (int i = 0; i < 5; ++i) {
        controls_[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(names[i]), this);
        const maze::Player::Key key = keys[i];
        connect(controls_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, key] { press(key); });
        player->addWidget(controls_[static_cast<std::size_t>(i)]);
    }
    auto* speed = new QComboBox(this);
    speed->setAccessibleName(QStringLiteral("Tempo"));
    for (const int s : {5, 10, 20, 60, 120})
        speed->addItem(QStringLiteral("%1 Schritte/s").arg(s), s);
    speed->setCurrentIndex(2);
    connect(speed, &QComboBox::currentIndexChanged, this, [this, speed] {
        player_.setSpeed(speed->currentData().toInt());
        if (player_.playing())
            clock_.start(player_.tickMilliseconds());
    });
    player->addWidget(speed);
    position_ = new QLabel(this);
    player->addWidget(position_, 1);

    // The figures of all seven on this maze.
    const QStringList headings{QStringLiteral("Verfahren"), QStringLiteral("Weg"),
                               QStringLiteral("besucht"),   QStringLiteral("erweitert"),
                               QStringLiteral("gelesen"),   QStringLiteral("Warteschlange"),
                               QStringLiteral("Bits"),      QStringLiteral("kürzester")};
    table_ =
        new QTableWidget(static_cast<int>(all_.size()), static_cast<int>(headings.size()), this);
    table_->setAccessibleName(QStringLiteral("Die Zahlen aller Verfahren"));
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(all_.size()); ++row) {
        const maze::SearchResult& r = all_[static_cast<std::size_t>(row)];
        const QStringList cells{words(maze::algorithmTitle(r.algorithm)),
                                r.found ? QString::number(r.length) : QStringLiteral("keiner"),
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

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(player);
    layout->addWidget(table_);
    for (const PlayerKey& k : PlayerKeys) {
        auto* shortcut = new QShortcut(QKeySequence(k.key), this);
        const maze::Player::Key meaning = k.meaning;
        connect(shortcut, &QShortcut::activated, this, [this, meaning] { press(meaning); });
    }
    connect(&clock_, &QTimer::timeout, this, &CompareWindow::tick);
    resize(1000, 800);
    restart();
}

void CompareWindow::setAlgorithm(int side, maze::Algorithm algorithm) {
    shown_[static_cast<std::size_t>(side)] = algorithm;
    if (choices_[static_cast<std::size_t>(side)]->currentIndex() != static_cast<int>(algorithm))
        choices_[static_cast<std::size_t>(side)]->setCurrentIndex(static_cast<int>(algorithm));
    restart();
}

maze::Algorithm CompareWindow::algorithm(int side) const {
    return shown_[static_cast<std::size_t>(side)];
}

// The player runs to the last step of the longer search; the shorter one stays at its end.
void CompareWindow::restart() {
    int last = 0;
    for (const maze::Algorithm a : shown_)
        last = std::max(last, static_cast<int>(all_[static_cast<std::size_t>(a)].steps.size()));
    const int at = std::min(player_.position(), last);
    player_ = maze::Player(last, player_.speed());
    player_.stepTo(at);
    clock_.stop();
    showStep();
}

void CompareWindow::press(maze::Player::Key key) {
    const maze::Player::Answer answer = player_.press(key);
    if (answer == maze::Player::Answer::End) {
        close();
        return;
    }
    if (player_.playing())
        clock_.start(player_.tickMilliseconds());
    else
        clock_.stop();
    showStep();
}

void CompareWindow::tick() {
    player_.tick();
    if (!player_.playing())
        clock_.stop();
    showStep();
}

QString CompareWindow::sentenceText(int side) const {
    const maze::SearchResult& r =
        all_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(side)])];
    return QString::fromStdString(maze::relativeSentence(r, player_.position()));
}

QString CompareWindow::countersText(int side) const {
    const maze::SearchResult& r =
        all_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(side)])];
    return words(maze::algorithmTitle(r.algorithm)) + QStringLiteral(": ") +
           QString::fromStdString(maze::searchCounters(r, player_.position()));
}

void CompareWindow::showStep() {
    for (int side = 0; side < Sides; ++side) {
        const auto s = static_cast<std::size_t>(side);
        fields_[s]->show(marked_.LabGrid, all_[static_cast<std::size_t>(shown_[s])],
                         player_.position());
        counters_[s]->setText(countersText(side));
        sentences_[s]->setText(sentenceText(side));
        const maze::SearchResult& r = all_[static_cast<std::size_t>(shown_[s])];
        if (rules_[s]->property("algorithm").toInt() != static_cast<int>(r.algorithm) ||
            rules_[s]->count() == 0) {
            rules_[s]->clear();
            for (const std::string_view line : maze::relativeRules(r.algorithm))
                rules_[s]->addItem(words(line));
            rules_[s]->setProperty("algorithm", static_cast<int>(r.algorithm));
        }
        rules_[s]->setCurrentRow(maze::relativeRuleLine(r, player_.position()));
    }
    position_->setText(
        QStringLiteral("Schritt %1 von %2").arg(player_.position()).arg(player_.last()));
    controls_[0]->setEnabled(player_.canGoBack());
    controls_[1]->setEnabled(player_.canGoBack());
    controls_[2]->setEnabled(player_.canPlay());
    controls_[2]->setText(player_.playing() ? QStringLiteral("Anhalten")
                                            : QStringLiteral("Abspielen"));
    controls_[3]->setEnabled(player_.canGoForward());
    controls_[4]->setEnabled(player_.canGoForward());
}
