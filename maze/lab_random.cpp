#include "lab_random.h"

namespace maze {

namespace {

constexpr int Shift = 397; // MT19937's middle word distance
constexpr std::uint32_t Matrix = 0x9908b0dfu;
constexpr std::uint32_t UpperBit = 0x80000000u;
constexpr std::uint32_t LowerBits = 0x7fffffffu;

inline std::uint32_t twist(std::uint32_t current, std::uint32_t following, std::uint32_t middle) {
    const std::uint32_t y = (current & UpperBit) | (following & LowerBits);
    return middle ^ (y >> 1) ^ (Matrix & (0u - (y & 1u)));
}

inline std::uint32_t temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

} // namespace

LabRandom::LabRandom(std::uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < StateSize; ++i) {
        const std::uint32_t previous = state_[i - 1];
        state_[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
}

void LabRandom::refill() {
    std::uint32_t* mt = state_.data();
    // Words 0 … 226 combine with old words only; 227 … 622 with words this pass made already,
    // 227 places back, so each loop is free of dependencies within a vector's reach.
    for (int i = 0; i < StateSize - Shift; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift]);
    for (int i = StateSize - Shift; i < StateSize - 1; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift - StateSize]);
    mt[StateSize - 1] = twist(mt[StateSize - 1], mt[0], mt[Shift - 1]);

    for (int i = 0; i < StateSize; ++i)
        output_[i] = temper(mt[i]);
    index_ = 0;
}

} // namespace maze
