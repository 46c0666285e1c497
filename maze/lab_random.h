#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace maze {

// The random source of generation and placement: the 32-bit Mersenne Twister (MT19937) with its
// standard seeding, giving exactly the numbers of std::mt19937. Random(n) scales one 32-bit
// output into 0 … n − 1 by the upper half of u × n.
//
// Seeding is a serial recurrence, the costliest part of a short run of draws, so it goes only
// as far as the draws need: output i of the first block needs state words i, i + 1 and i + 397
// only, and placement draws a handful. Whole blocks are twisted and tempered at once, in loops
// the compiler vectorises, and can be taken as a batch.
class LabRandom {
  public:
    static constexpr int StateSize = 624;

    explicit LabRandom(std::uint32_t seed);

    std::uint32_t next() {
        if (index_ < ready_)
            return output_[index_++];
        return nextUnready();
    }

    std::uint32_t Random(std::uint32_t n) { return scale(next(), n); }

    // What Random(n) makes of the output u.
    static constexpr std::uint32_t scale(std::uint32_t u, std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(u) * n) >> 32);
    }
    // Random(n) < k holds exactly for the outputs below ⌈k · 2^32 / n⌉ (0 < k < n), so a test
    // of a scaled draw can be made on the output alone, a batch at a time, without products.
    static constexpr std::uint32_t outputsBelow(std::uint32_t k, std::uint32_t n) {
        return static_cast<std::uint32_t>(((std::uint64_t{k} << 32) + n - 1) / n);
    }

    // The next outputs as one batch: at most atMost, and at least one, fewer only where a block
    // of 624 ends. Taking a batch is drawing its outputs.
    std::span<const std::uint32_t> nextBatch(int atMost);

  private:
    std::uint32_t nextUnready();
    void seedThrough(int words);
    void readyBlock();

    std::array<std::uint32_t, StateSize> state_;
    std::array<std::uint32_t, StateSize> output_;
    int index_ = 0;   // the next output of the current block
    int ready_ = 0;   // outputs of the block tempered into output_, from index_ on
    int twisted_ = 0; // state words of the current block twisted already
    int seeded_ = 1;  // state words the seeding has reached
};

} // namespace maze
