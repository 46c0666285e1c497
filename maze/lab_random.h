#pragma once

#include <cstdint>
#include <random>

namespace maze {

// The random source of generation and placement: the 32-bit Mersenne Twister with its standard
// seeding. Random(n) scales one 32-bit output into 0 … n − 1 by the upper half of u × n.
class LabRandom {
  public:
    explicit LabRandom(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t Random(std::uint32_t n) {
        const std::uint64_t u = engine_();
        return static_cast<std::uint32_t>((u * n) >> 32);
    }

  private:
    std::mt19937 engine_;
};

// Milliseconds of the steady clock as an unsigned 32-bit number; the window seeds from it.
std::uint32_t TickCount();

} // namespace maze
