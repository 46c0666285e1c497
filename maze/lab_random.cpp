#include "lab_random.h"

#include <algorithm>

namespace maze {

namespace {

constexpr int Shift = 397; // MT19937's middle word distance
constexpr int Size = LabRandom::StateSize;
constexpr std::uint32_t Matrix = 0x9908b0dfu;
constexpr std::uint32_t Multiplier = 1812433253u; // of the standard seeding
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
}

// Word i is x = 1812433253 · (w ⊕ (w ≫ 30)) + i, w the word before it: a chain of a shift, an
// exclusive or, a product and a sum from word to word. The shift reads only the top two bits of
// w, and adding i (below 624) changes those only where it carries into bit 30, in about one seed
// of 5,000. So the top bits are taken from the product before i is added, and the sum leaves
// the chain: five processor cycles a word instead of six. A second loop, off the chain and in
// vectors, looks for a word whose sum did carry; where one did, the words are made again the
// plain way.
void LabRandom::seedThrough(int words) {
    const int first = seeded_;
    if (words <= first)
        return;
    const auto seedWord = [](std::uint32_t w) { return Multiplier * (w ^ (w >> 30)); };
    std::uint32_t* state = state_.data();
    std::uint32_t product = seedWord(state[first - 1]);
    for (int i = first; i < words; ++i) {
        const std::uint32_t word = product + static_cast<std::uint32_t>(i);
        state[i] = word;
        product = Multiplier * (word ^ (product >> 30));
    }
    std::uint32_t carried = 0;
    for (int i = first; i < words; ++i)
        carried |= state[i] ^ (state[i] - static_cast<std::uint32_t>(i));
    if (carried >> 30 != 0) [[unlikely]] {
        for (int i = first; i < words; ++i)
            state[i] = seedWord(state[i - 1]) + static_cast<std::uint32_t>(i);
    }
    seeded_ = words;
}

namespace {

// Twists the block's words from `first` on and tempers its outputs from `index` on. Words
// before 227 combine with old words only; 227 … 622 with words this pass made already, 227
// places back, so each loop is free of dependencies within a vector's reach.
[[gnu::always_inline]] inline void twistAndTemper(std::uint32_t* mt, std::uint32_t* out, int first,
                                                  int index) {
    for (int i = first; i < Size - Shift; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift]);
    for (int i = std::max(first, Size - Shift); i < Size - 1; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift - Size]);
    mt[Size - 1] = twist(mt[Size - 1], mt[0], mt[Shift - 1]);
    for (int i = index; i < Size; ++i)
        out[i] = temper(mt[i]);
}

void twistAndTemperPlain(std::uint32_t* mt, std::uint32_t* out, int first, int index) {
    twistAndTemper(mt, out, first, index);
}

// The same loops eight words wide where the processor has AVX2: they are most of what a maze's
// draws cost once the seeding is done, and the program stays one binary for any x86-64.
// LABYRINTH_NO_AVX2 (or LABYRINTH_PLAIN_LOOPS) builds the plain loops only, as a processor
// without AVX2 runs them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(LABYRINTH_NO_AVX2) &&                     \
    !defined(LABYRINTH_PLAIN_LOOPS)
[[gnu::target("avx2")]] void twistAndTemperAvx2(std::uint32_t* mt, std::uint32_t* out, int first,
                                                int index) {
    twistAndTemper(mt, out, first, index);
}

// Chosen on first use, so that a generator made during static initialisation finds it too.
void twistAndTemperBlock(std::uint32_t* mt, std::uint32_t* out, int first, int index) {
    using BlockFunction = void (*)(std::uint32_t*, std::uint32_t*, int, int);
    static const BlockFunction chosen = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? twistAndTemperAvx2 : twistAndTemperPlain;
    }();
    chosen(mt, out, first, index);
}
#else
void twistAndTemperBlock(std::uint32_t* mt, std::uint32_t* out, int first, int index) {
    twistAndTemperPlain(mt, out, first, index);
}
#endif

} // namespace

// Makes the rest of the current block ready, or the next block once this one is drawn.
void LabRandom::readyBlock() {
    int first = 0;
    if (twisted_ < Size) {
        seedThrough(Size);
        first = twisted_;
    } else {
        index_ = 0;
    }
    twistAndTemperBlock(state_.data(), output_.data(), first, index_);
    twisted_ = Size;
    ready_ = Size;
}

std::uint32_t LabRandom::nextUnready() {
    // Early in the first block, one output costs one twist and seeding as far as it reaches.
    if (twisted_ == index_ && index_ < Size - Shift) {
        seedThrough(index_ + Shift + 1);
        const auto i = static_cast<std::size_t>(index_);
        state_[i] = twist(state_[i], state_[i + 1], state_[i + Shift]);
        ++twisted_;
        ++index_;
        return temper(state_[i]);
    }
    readyBlock();
    return output_[static_cast<std::size_t>(index_++)];
}

std::span<const std::uint32_t> LabRandom::nextBatch(int atMost) {
    // Before ready_ only where single draws have run ahead of the block's tempering.
    if (index_ >= ready_)
        readyBlock();
    const int count = std::min(atMost, ready_ - index_);
    const std::span<const std::uint32_t> batch(output_.data() + index_,
                                               static_cast<std::size_t>(count));
    index_ += count;
    return batch;
}

} // namespace maze
