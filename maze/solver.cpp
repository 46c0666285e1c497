#include "operations.h"
#include "solver_clear.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <climits>
#include <cstdint>
#include <cstring>

namespace maze {

namespace {

// Below, above, right, left: the order in which seeding fills the start's neighbours, the
// finish test looks around a cell and each sweep of the trace looks for the next number. The
// rules spread a wave left, below, right, above; spreading only writes n + 1 into floor cells,
// so any order writes the same cells, and this one serves there too.
constexpr std::array<int, 4> NeighbourOrder{MazeGrid::Down, MazeGrid::Up, MazeGrid::Right,
                                            MazeGrid::Left};

// Spreading appends a cell's floor neighbours with one store of four slots, whether it keeps
// one of them or four: three slots more than the field has cells.
using Frontier = std::array<std::uint16_t, CellCount + 3>;

// For each set of floor neighbours (bit j for NeighbourOrder[j]), their offsets packed into the
// low 16-bit lanes of one word, so that a cell appends all of them with one store instead of
// four. The offsets are stored plus Stride, all of them positive, so that adding the cell's
// index minus Stride to every lane at once never carries from one lane into the next.
struct PackedNeighbours {
    std::array<std::uint64_t, 16> lanes{};
    std::array<std::uint8_t, 16> count{};
};

constexpr PackedNeighbours packNeighbours() {
    PackedNeighbours packed;
    for (unsigned set = 0; set < 16; ++set) {
        int kept = 0;
        for (int j = 0; j < 4; ++j) {
            if ((set >> j & 1) == 0)
                continue;
            const auto biased = static_cast<std::uint64_t>(NeighbourOrder[j] + MazeGrid::Stride);
            packed.lanes[set] |= biased << (16 * kept++);
        }
        packed.count[set] = static_cast<std::uint8_t>(kept);
    }
    return packed;
}

constexpr PackedNeighbours Packed = packNeighbours();
static_assert(NeighbourOrder ==
                  std::array{MazeGrid::Down, MazeGrid::Up, MazeGrid::Right, MazeGrid::Left},
              "spreading reads the neighbours in this order, bit j for NeighbourOrder[j]");
constexpr std::uint64_t EveryLane = 0x0001'0001'0001'0001;
static_assert(std::endian::native == std::endian::little, "lane 0 is the first slot in memory");

// The wave passes scan the field down each column in turn; this is a cell's place in that scan.
int scanKey(int index) {
    return MazeGrid::colOf(index) * GridSize + MazeGrid::rowOf(index);
}

// Every "F" of the grid: the finish test accepts any of them. Normally there is exactly one.
struct Finishes {
    std::array<std::uint16_t, CellCount> index; // only the first `count` are ever read
    int count = 0;
};

Finishes findFinishes(const LabState& state, const CellCode* cells, int expected) {
    Finishes found;
    const int recorded = MazeGrid::index(state.FinRow, state.FinCol);
    if (expected == 1 && cells[recorded] == cell::Finish) {
        found.index[found.count++] = static_cast<std::uint16_t>(recorded);
        return found;
    }
    for (int i = 0; i < MazeGrid::StorageSize && found.count < expected; ++i)
        if (cells[i] == cell::Finish)
            found.index[found.count++] = static_cast<std::uint16_t>(i);
    return found;
}

// The first cell in scan order that holds wave number n and touches a finish, as its scan key,
// or INT_MAX when no such cell exists yet.
int firstCellTouchingFinish(const CellCode* cells, const Finishes& finishes, CellCode n) {
    int first = INT_MAX;
    for (int f = 0; f < finishes.count; ++f) {
        for (const int offset : NeighbourOrder) {
            const int neighbour = finishes.index[f] + offset;
            if (cells[neighbour] == n && scanKey(neighbour) < first)
                first = scanKey(neighbour);
        }
    }
    return first;
}

std::uint16_t displayIndexOf(int index) {
    return static_cast<std::uint16_t>(displayIndex(MazeGrid::rowOf(index), MazeGrid::colOf(index)));
}

// A front for the record: its cells as display indices, in display order.
void recordFront(WaveRecord& record, const std::uint16_t* front, int size) {
    const std::size_t begin = record.cells.size();
    for (int i = 0; i < size; ++i)
        record.cells.push_back(displayIndexOf(front[i]));
    std::sort(record.cells.begin() + static_cast<std::ptrdiff_t>(begin), record.cells.end());
    record.frontEnds.push_back(static_cast<std::uint32_t>(record.cells.size()));
}

// Walks back from the finish along falling wave numbers. Each sweep makes its four tests in
// the order below, above, right, left, each on the position the tests before it have left.
// Returns the cells it marked; `path`, if given, gets them from the start on.
template <bool Recording>
int tracePath(CellCode* cells, int position, CellCode n, std::vector<std::uint16_t>* path) {
    const CellCode length = n;
    if constexpr (Recording)
        path->resize(static_cast<std::size_t>(n));
    do {
        const CellCode before = n;
        for (const int offset : NeighbourOrder) {
            if (cells[position + offset] == n) {
                position += offset;
                cells[position] = cell::Path;
                if constexpr (Recording)
                    (*path)[static_cast<std::size_t>(n - 1)] = displayIndexOf(position);
                --n;
            }
        }
        if (n == before) {
            // No way back: only a grid with several "F" cells can get here.
            if constexpr (Recording)
                path->erase(path->begin(), path->begin() + n);
            return length - n;
        }
    } while (n != 0);
    return length;
}

} // namespace

// The rules, readable: maze/rules/work_lab.cpp.
// The solver, with the record's bookkeeping compiled in only where one is kept, so that solving
// without one runs exactly the code it would without records at all.
template <bool Recording> SolveOutcome solve(LabState& state, WaveRecord* record) {
    // The marks' positions come from placement (or are 0 from the start): inside the field.
    assert(MazeGrid::contains(state.StartRow, state.StartCol) &&
           MazeGrid::contains(state.FinRow, state.FinCol));

    CellCode* cells = state.LabGrid.data();
    solver::OpenFloor open;
    const int finishCount = solver::clearEarlierSolve(cells, open);
    const int start = MazeGrid::index(state.StartRow, state.StartCol);

    if constexpr (Recording)
        record->clear();
    for (const int offset : NeighbourOrder)
        if (cells[start + offset] == cell::Finish)
            return {SolveResult::Found, 0};

    // Only the cells of the current wave are visited; spreading from them in any order writes
    // the same numbers, and the scan order matters only for where a pass stops early.
    Frontier waveA;
    Frontier waveB;
    std::uint16_t* wave = waveA.data();
    std::uint16_t* next = waveB.data();
    int waveSize = 0;

    for (const int offset : NeighbourOrder) {
        if (open[start + offset]) {
            open[start + offset] = 0;
            cells[start + offset] = 1;
            wave[waveSize++] = static_cast<std::uint16_t>(start + offset);
        }
    }
    if (waveSize == 0)
        return {SolveResult::NoSolution, 0};
    if constexpr (Recording)
        recordFront(*record, wave, waveSize);

    // A wave's numbers go into the grid when the next pass visits its cells, one store each in
    // the loop that visits them anyway, not in a loop of their own whose end the processor cannot
    // predict. Only a wave that reaches the finish has them written at once, for the finish test
    // to read; that it does is seen on the open floor around the finish. With several "F" cells
    // every wave is numbered at once and tested.
    const Finishes finishes = findFinishes(state, cells, finishCount);
    const auto floorAroundFinish = [&] {
        unsigned around = 0;
        for (int j = 0; j < 4; ++j)
            around |= static_cast<unsigned>(open[finishes.index[0] + NeighbourOrder[j]]) << j;
        return around;
    };
    const bool oneFinish = finishes.count == 1;
    unsigned openAroundFinish = oneFinish ? floorAroundFinish() : 0;
    bool mayTouchFinish = true; // wave n may touch a finish
    const auto numberAll = [cells](const std::uint16_t* front, int size, CellCode n) {
        for (int i = 0; i < size; ++i)
            cells[front[i]] = n;
    };
    for (CellCode n = 1;; ++n) {
        // The pass stops at the first cell of wave n that touches a finish; the cells of wave n
        // before it in scan order have spread by then, the others have not.
        int stopKey = INT_MAX;
        if (mayTouchFinish) {
            if (n > 1) // seeding has written wave 1's
                numberAll(wave, waveSize, n);
            stopKey = firstCellTouchingFinish(cells, finishes, n);
        }
        int nextSize = 0;
        const auto spreadFrom = [&](std::size_t from) {
            // Without branches: whether a neighbour is floor is a coin toss the processor
            // cannot predict, so every neighbour is taken off the open floor, and the ones that
            // were on it are appended. The sum is the set of floor neighbours, written out so
            // that the compiler makes it three address computations.
            std::uint8_t* around = open.data() + from;
            const unsigned floors = around[MazeGrid::Down] + 2u * around[MazeGrid::Up] +
                                    4u * around[MazeGrid::Right] + 8u * around[MazeGrid::Left];
            around[MazeGrid::Down] = 0;
            around[MazeGrid::Up] = 0;
            around[MazeGrid::Right] = 0;
            around[MazeGrid::Left] = 0;
            const std::uint64_t appended =
                Packed.lanes[floors] + (from - MazeGrid::Stride) * EveryLane;
            std::memcpy(next + nextSize, &appended, sizeof appended);
            nextSize += Packed.count[floors];
        };
        // The pass that stops is a loop of its own, so that every other pass runs without
        // the test (WebAssembly's compiler leaves it in the loop).
        if (stopKey == INT_MAX) {
            for (int i = 0; i < waveSize; ++i) {
                cells[wave[i]] = n;
                spreadFrom(wave[i]);
            }
        } else {
            // Numbered already, for the finish test.
            for (int i = 0; i < waveSize; ++i)
                if (scanKey(wave[i]) < stopKey)
                    spreadFrom(wave[i]);
        }
        if constexpr (Recording)
            if (nextSize > 0)
                recordFront(*record, next, nextSize);
        if (stopKey != INT_MAX) {
            numberAll(next, nextSize, static_cast<CellCode>(n + 1));
            const int marked =
                tracePath<Recording>(cells, MazeGrid::index(state.FinRow, state.FinCol), n,
                                     Recording ? &record->path : nullptr);
            return {SolveResult::Found, marked};
        }
        if (nextSize == 0)
            return {SolveResult::NoSolution, 0};
        if (oneFinish) {
            const unsigned around = floorAroundFinish();
            mayTouchFinish = around != openAroundFinish;
            openAroundFinish = around;
        }
        std::swap(wave, next);
        waveSize = nextSize;
    }
}

SolveOutcome Solve(LabState& state, WaveRecord* record) {
    return record ? solve<true>(state, record) : solve<false>(state, nullptr);
}

} // namespace maze
