#pragma once

#include <array>
#include <cstdint>

namespace maze {

// The random source of generation and placement: the 32-bit Mersenne Twister (MT19937) with its
// standard seeding, giving exactly the numbers of std::mt19937. It twists and tempers the whole
// block of 624 outputs at once, in loops the compiler vectorises, instead of one at a time.
// Random(n) scales one 32-bit output into 0 … n − 1 by the upper half of u × n.
class LabRandom {
  public:
    static constexpr int StateSize = 624;

    explicit LabRandom(std::uint32_t seed);

    std::uint32_t next() {
        if (index_ == StateSize)
            refill();
        return output_[index_++];
    }

    std::uint32_t Random(std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(next()) * n) >> 32);
    }

  private:
    void refill();

    std::array<std::uint32_t, StateSize> state_;
    std::array<std::uint32_t, StateSize> output_;
    int index_ = StateSize;
};

} // namespace maze
