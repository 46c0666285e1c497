// Mazes per second of the full cycle (CreateLab, CreateStarFin, WorkLab) on one grid, as plain
// C++ that builds natively and as WebAssembly alike, so the two can be timed in one run
// (scripts/bench-web.sh). Prints the microseconds per cycle, the best of five rounds.
// Usage: cycle-speed [CYCLES]

#include <maze/operations.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const long cycles = argc > 1 ? std::atol(argv[1]) : 20000;
    maze::LabState state;
    maze::closeRing(state.LabGrid);
    double best = 1e30;
    int found = 0;
    for (int round = 0; round < 5; ++round) {
        const auto began = std::chrono::steady_clock::now();
        for (long i = 0; i < cycles; ++i) {
            const auto seed = static_cast<std::uint32_t>(2 * i + 1);
            maze::CreateLab(state, seed);
            (void)maze::CreateStarFin(state, seed + 1);
            found += maze::WorkLab(state) == maze::SolveResult::Found;
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - began;
        if (took.count() / static_cast<double>(cycles) < best)
            best = took.count() / static_cast<double>(cycles);
    }
    std::printf("%.2f us per cycle (%d paths found)\n", best, found);
    return 0;
}
