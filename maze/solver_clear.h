#pragma once

// The clear that starts a solve, in a header of its own so that the tests can hand it chosen
// cells, for each of its variants: the vector one, and the plain one that LABYRINTH_PLAIN_LOOPS
// builds (the plain-loop tests).

#include "grid.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace maze::solver {

// The floor cells not reached yet, a byte each (1 for floor). Spreading reads it and clears
// it, always storing 0: the stored value never waits for the value read, so a neighbour that
// two wave cells share is no chain from one to the other through memory. The numbers go into
// the grid from the waves' lists of cells (see solve).
using OpenFloor = std::array<std::uint8_t, MazeGrid::StorageSize>;

// Clears wave numbers and path marks of an earlier solve, fills `open` with the floor that is
// left, and returns how many "F" cells exist. Sixteen cells at a time, written as vectors so
// that every compiler makes them so: GCC's and Clang's vector types give SSE2 on x86-64 and
// SIMD128 in WebAssembly, whose compiler leaves a plain loop of selects scalar. Sixteen, so that
// the bytes of `open` are one whole vector too: WebAssembly has no vectors of eight bytes. The
// plain variant does the same a cell at a time.
inline int clearEarlierSolve(CellCode* cells, OpenFloor& open) {
#if !defined(LABYRINTH_PLAIN_LOOPS)
    using Cells8 = CellCode __attribute__((vector_size(16)));
    using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
    static_assert(MazeGrid::StorageSize % 16 == 0);
    static_assert(cell::Empty == -1, "a cleared cell is all ones: the cell or-ed with its mask");
    Cells8 finishes{};
    const auto clear = [&](CellCode* eight) {
        Cells8 c;
        std::memcpy(&c, eight, sizeof c);
        const Cells8 cleared = (c > 0) | (c == cell::Path); // all ones where the cell is cleared
        finishes -= (c == cell::Finish);                    // a true lane is -1
        c |= cleared;
        std::memcpy(eight, &c, sizeof c);
        return reinterpret_cast<Bytes16>(c == cell::Empty); // both bytes of a floor cell 0xff
    };
    for (int i = 0; i < MazeGrid::StorageSize; i += 16) {
        const Bytes16 low = clear(cells + i);
        const Bytes16 high = clear(cells + i + 8);
        const Bytes16 floor = __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18,
                                                      20, 22, 24, 26, 28, 30) &
                              1;
        std::memcpy(open.data() + i, &floor, sizeof floor);
    }
    int count = 0;
    for (int lane = 0; lane < 8; ++lane)
        count += finishes[lane];
    return count;
#else
    int count = 0;
    for (int i = 0; i < MazeGrid::StorageSize; ++i) {
        const CellCode c = cells[i];
        if (c > 0 || c == cell::Path)
            cells[i] = cell::Empty;
        count += c == cell::Finish;
        open[static_cast<std::size_t>(i)] = cells[i] == cell::Empty ? 1 : 0;
    }
    return count;
#endif
}

} // namespace maze::solver
