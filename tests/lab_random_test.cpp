#include <maze/lab_random.h>

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

TEST(LabRandom, GivesExactlyTheStandardMersenneTwisterStream) {
    // Several blocks of 624 outputs, so every refill is compared too.
    for (std::uint32_t seed = 0; seed < 2000; seed += 7) {
        maze::LabRandom random(seed);
        std::mt19937 engine(seed);
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ(random.next(), engine()) << "seed " << seed << ", output " << i;
    }
    for (const std::uint32_t seed : {4294967295u, 2147483648u, 5489u}) {
        maze::LabRandom random(seed);
        std::mt19937 engine(seed);
        for (int i = 0; i < 10000; ++i)
            ASSERT_EQ(random.next(), engine()) << "seed " << seed << ", output " << i;
    }
}

// Seeds whose standard seeding, at some word, carries into the top two bits when it adds the
// word's index, and that word; the seeding takes those bits from the product before the sum.
std::vector<std::pair<std::uint32_t, int>> seedsThatCarry(int wanted, int fromWord, int toWord) {
    std::vector<std::pair<std::uint32_t, int>> found;
    for (std::uint32_t seed = 0; static_cast<int>(found.size()) < wanted; ++seed) {
        std::uint32_t word = seed;
        for (int i = 1; i < toWord; ++i) {
            const std::uint32_t product = 1812433253u * (word ^ (word >> 30));
            word = product + static_cast<std::uint32_t>(i);
            if (i >= fromWord && (word >> 30) != (product >> 30)) {
                found.emplace_back(seed, i);
                break;
            }
        }
    }
    return found;
}

TEST(LabRandom, SeedsWhoseSeedingCarriesIntoTheTopBitsGiveTheStandardStreamToo) {
    // Early words are seeded a few at a time for single draws, late ones all at once for a
    // batch: carries in both parts, each drawn both ways.
    auto seeds = seedsThatCarry(4, 1, 398);
    const auto late = seedsThatCarry(4, 398, 624);
    seeds.insert(seeds.end(), late.begin(), late.end());
    for (const auto& [seed, word] : seeds) {
        maze::LabRandom single(seed);
        maze::LabRandom batched(seed);
        std::mt19937 engine(seed);
        std::mt19937 again(seed);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(single.next(), engine())
                << "seed " << seed << " (carry at word " << word << "), output " << i;
        for (int drawn = 0; drawn < 700;) {
            for (const std::uint32_t u : batched.nextBatch(700 - drawn)) {
                ASSERT_EQ(u, again())
                    << "seed " << seed << " (carry at word " << word << "), batch output " << drawn;
                ++drawn;
            }
        }
    }
}

TEST(LabRandom, ScalesByTheUpperHalfOfTheProduct) {
    for (const std::uint32_t seed : {0u, 1u, 4294967295u}) {
        maze::LabRandom random(seed);
        std::mt19937 engine(seed);
        for (const std::uint32_t n : {500u, 4u, 49u, 1u, 4294967295u}) {
            const std::uint64_t u = engine();
            EXPECT_EQ(random.Random(n), (u * n) >> 32);
        }
    }
}

TEST(LabRandom, BatchesAndSingleDrawsTogetherGiveTheSameStream) {
    // Single draws early in the first block are made before the seeding is complete; a batch
    // then takes the rest of that block, and later batches stop where a block ends.
    const std::vector<std::vector<int>> patterns{
        {0, 0, 0, 0, 48, 48, 0},          // placement's few draws, then batches
        {624, 624, 624, 432, 0, 0, 20},   // a maze's fill in blocks, then its block draws
        {48, 0, 1000, 0, 7, 700},         // a batch asked across the end of a block
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 230}, // single draws, then a batch, from output 226 on
    };
    for (const std::uint32_t seed : {0u, 1u, 77u, 4294967295u}) {
        for (const auto& pattern : patterns) {
            maze::LabRandom random(seed);
            std::mt19937 engine(seed);
            int drawn = 0;
            for (const int take : pattern) {
                if (take == 0) {
                    ASSERT_EQ(random.next(), engine()) << "seed " << seed << ", output " << drawn;
                    ++drawn;
                    continue;
                }
                for (int left = take; left > 0;) {
                    const auto batch = random.nextBatch(left);
                    ASSERT_FALSE(batch.empty());
                    ASSERT_LE(static_cast<int>(batch.size()), left);
                    for (const std::uint32_t u : batch) {
                        ASSERT_EQ(u, engine()) << "seed " << seed << ", output " << drawn;
                        ++drawn;
                    }
                    left -= static_cast<int>(batch.size());
                }
            }
        }
    }
}

TEST(LabRandom, BatchStopsAtTheEndOfABlock) {
    maze::LabRandom random(5);
    EXPECT_EQ(random.nextBatch(600).size(), 600u);
    EXPECT_EQ(random.nextBatch(100).size(), 24u);
    EXPECT_EQ(random.nextBatch(1000).size(), 624u);
}

TEST(LabRandom, ScaledDrawBelowKIsTheOutputBelowItsBound) {
    // The wall draw and the others the program makes, a range of one, and ranges that do not
    // divide 2^32 evenly; each bound checked on both sides and against the product.
    for (const auto& [k, n] :
         std::vector<std::pair<std::uint32_t, std::uint32_t>>{{195, 500},
                                                              {1, 4},
                                                              {3, 4},
                                                              {24, 49},
                                                              {1, 2},
                                                              {1, 3},
                                                              {2, 3},
                                                              {4294967294u, 4294967295u}}) {
        const std::uint32_t bound = maze::LabRandom::outputsBelow(k, n);
        EXPECT_LT(maze::LabRandom::scale(bound - 1, n), k) << k << " of " << n;
        EXPECT_GE(maze::LabRandom::scale(bound, n), k) << k << " of " << n;
        std::mt19937 engine(k ^ n);
        for (int i = 0; i < 100000; ++i) {
            const std::uint32_t u = engine();
            ASSERT_EQ(maze::LabRandom::scale(u, n) < k, u < bound) << u << ": " << k << " of " << n;
        }
    }
    EXPECT_EQ(maze::LabRandom::outputsBelow(195, 500), 1675037246u); // ⌈195 · 2^32 / 500⌉
}

TEST(LabRandom, KnownOutputOfTheStandardSeeding) {
    // The 10000th output of the generator seeded with 5489 is 4123659995.
    maze::LabRandom random(5489);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i)
        last = random.next();
    EXPECT_EQ(last, 4123659995u);
}

} // namespace
