#include <maze/lab_random.h>

#include <gtest/gtest.h>

#include <random>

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

TEST(LabRandom, KnownOutputOfTheStandardSeeding) {
    // The 10000th output of the generator seeded with 5489 is 4123659995.
    maze::LabRandom random(5489);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i)
        last = random.next();
    EXPECT_EQ(last, 4123659995u);
}

} // namespace
