#pragma once

// A second, deliberately plain implementation of the maze rules for the tests to compare with:
// every cell is its text, every test is a text comparison, every wave pass scans all 2500 cells.
// It shares no code with the maze library, so an error in one shows up as a difference.

#include <maze/grid.h>

#include <array>
#include <cstdint>
#include <string>

namespace reference {

constexpr int Size = 50;

struct Maze {
    std::array<std::array<std::string, Size>, Size> cells{}; // all "" when new
    std::int32_t StartRow = 0, StartCol = 0, FinRow = 0, FinCol = 0;
};

void CreateLab(Maze& maze, std::uint32_t seed);
void CreateStarFin(Maze& maze, std::uint32_t seed);
bool WorkLab(Maze& maze); // true: found

// Conversions, for running the library and the reference on the same hand-built fixture.
Maze fromState(const maze::LabState& state);
bool sameAs(const Maze& maze, const maze::LabState& state, std::string* firstDifference = nullptr);

} // namespace reference
