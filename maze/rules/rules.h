#pragma once

// The maze rules written to be read: every cell is its text, every test is a text comparison,
// every pass of the wave scans all 2500 cells. This is what the fast code in maze/ must do, cell
// for cell and draw for draw; the tests and the fuzzer hold the two against each other. It
// shares no code with the fast code (only the standard library), so an error in one shows up as
// a difference. The rules are those of generation (create_lab.cpp), placement
// (create_star_fin.cpp) and the wave solver with its trace (work_lab.cpp).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maze::rules {

constexpr int Size = 50;

// A maze of Width columns × Height rows (5 to 50 each), in the top left corner of the cells.
struct Maze {
    // All "" when new. (No "{}" here: Clang 14 crashes on the aggregate initialiser of so many
    // strings, and std::string starts empty anyway.)
    std::array<std::array<std::string, Size>, Size> cells;
    std::int32_t StartRow = 0, StartCol = 0, FinRow = 0, FinCol = 0;
    int Width = Size, Height = Size;
};

// Random(n) of the rules: the upper 32 bits of the next 32-bit output times n.
std::uint32_t Random(std::uint32_t output, std::uint32_t n);

// `wallShare` P: a cell is a wall where Random(500) < 5 × P.
void CreateLab(Maze& maze, std::uint32_t seed, int wallShare = 39);
void CreateStarFin(Maze& maze, std::uint32_t seed);

// What a solve did, in the order it did it, for holding another account of the solve against:
// every text it wrote (the earlier solve's numbers and marks cleared first are not among
// them), the tests of seeding and of the trace with what they found, each pass that ran to its
// end with the cells it numbered, and the cell whose finish test succeeded.
struct SolveLog {
    struct Write {
        int row, col;
        std::string text;
        friend bool operator==(const Write&, const Write&) = default;
    };
    // One look at a neighbour: seeding's for floor (""), the trace's for the number `wanted`.
    struct Test {
        int row, col;       // the neighbour looked at
        std::string wanted; // "" for seeding, the decimal number for the trace
        bool hit;
        std::string seen; // what the neighbour held when it was looked at
        friend bool operator==(const Test&, const Test&) = default;
    };
    std::vector<Write> writes;
    bool finishBesideStart = false;
    std::vector<Test> seedTests;
    std::optional<std::pair<int, int>> finishTestHit; // the cell of the last wave touching "F"
    struct PassEnd {
        int n;        // the pass
        int numbered; // the cells it gave n + 1
        friend bool operator==(const PassEnd&, const PassEnd&) = default;
    };
    std::vector<PassEnd> passEnds;
    std::vector<Test> traceTests;
};

// True: found. With a log, it notes there what it does.
bool WorkLab(Maze& maze, SolveLog* log = nullptr);

} // namespace maze::rules
