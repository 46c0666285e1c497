// labyrinth-cli find: the seeds it finds are the first from --seed on whose mazes meet every
// criterion, by labyrinth-cli run --json's measures of the same steps; the same with any number
// of threads; fewer than asked said and ended with status 1; its ranges read as written; what it
// finds printed as it goes, not held.

#include "process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using testing_support::ProcessResult;

// Run within `addressSpace` bytes (prlimit --as) where one is given.
ProcessResult cli(std::vector<std::string> args, const std::string& addressSpace = {}) {
    args.insert(args.begin(), LABYRINTH_CLI_PATH);
    if (!addressSpace.empty())
        args.insert(args.begin(), {"/usr/bin/prlimit", "--as=" + addressSpace});
    return testing_support::runProcess(args, testing_support::StandardOutput::Pipe);
}

nlohmann::json measuresOf(std::uint32_t seed) {
    const ProcessResult r = cli({"run", "--json", "create=" + std::to_string(seed),
                                 "place=" + std::to_string(seed + 1), "solve"});
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return nlohmann::json::parse(r.out)["measures"];
}

bool within(const nlohmann::json& value, std::uint64_t low, std::uint64_t high) {
    return value.get<std::uint64_t>() >= low && value.get<std::uint64_t>() <= high;
}

TEST(CliFind, FindsTheFirstSeedsWhoseMazesMeetEveryCriterion) {
    // Paths of 60 to 80 cells, at most 200 dead ends: a few of each hundred seeds.
    const ProcessResult r = cli({"find", "--json", "--seed", "7", "--count", "4", "--path",
                                 "60..80", "--dead-ends", "..200"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const nlohmann::json found = nlohmann::json::parse(r.out);
    ASSERT_EQ(found["mazes"].size(), 4u);
    const auto meets = [](const nlohmann::json& m) {
        return within(m["path_cells"], 60, 80) && within(m["dead_ends"], 0, 200);
    };
    std::uint32_t seed = 7;
    for (const nlohmann::json& maze : found["mazes"]) {
        // Every seed before it, back to the last one found, misses.
        for (; seed < maze["seed"].get<std::uint32_t>(); ++seed)
            EXPECT_FALSE(meets(measuresOf(seed))) << "seed " << seed << " was passed over";
        const nlohmann::json measures = measuresOf(seed);
        EXPECT_TRUE(meets(measures)) << seed;
        for (const char* key : {"path_cells", "flooded", "fronts", "dead_ends", "shortest_paths"})
            EXPECT_EQ(maze[key], measures[key]) << seed << " " << key;
        EXPECT_EQ(maze["steps"], "create=" + std::to_string(seed) +
                                     " place=" + std::to_string(seed + 1) + " solve");
        ++seed;
    }
    EXPECT_EQ(found["seeds_tried"], seed - 7);
}

// A search among mazes of another size and share: each found is what its steps make.
TEST(CliFind, FindsMazesOfTheSizeAndShareAsked) {
    const ProcessResult r = cli(
        {"find", "--json", "--size", "16x10", "--walls", "30", "--count", "3", "--path", "12.."});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const nlohmann::json found = nlohmann::json::parse(r.out);
    ASSERT_EQ(found["mazes"].size(), 3u);
    for (const nlohmann::json& maze : found["mazes"]) {
        const std::string steps = maze["steps"];
        ASSERT_TRUE(steps.starts_with("size=16x10 walls=30 create=")) << steps;
        std::vector<std::string> run{"run", "--json"};
        for (std::size_t at = 0; at < steps.size();) {
            const std::size_t end = std::min(steps.find(' ', at), steps.size());
            run.push_back(steps.substr(at, end - at));
            at = end + 1;
        }
        const ProcessResult replay = cli(run);
        ASSERT_EQ(replay.exitStatus, 0) << replay.err;
        const auto json = nlohmann::json::parse(replay.out);
        EXPECT_EQ(json["width"], 16);
        EXPECT_EQ(json["measures"]["path_cells"], maze["path_cells"]);
        EXPECT_GE(maze["path_cells"].get<int>(), 12);
    }
}

TEST(CliFind, FindsTheSameWithAnyNumberOfThreads) {
    const std::vector<std::string> query{"find",   "--path",  "70..", "--shortest-paths",
                                         "..1000", "--count", "6",    "--within",
                                         "200000"};
    std::vector<std::string> one = query, many = query;
    one.insert(one.end(), {"--threads", "1"});
    many.insert(many.end(), {"--threads", "7"});
    const ProcessResult a = cli(one), b = cli(many);
    ASSERT_EQ(a.exitStatus, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // A line each: the seed, then its measures in words.
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 6);
    EXPECT_NE(a.out.find(": path "), std::string::npos) << a.out;
    EXPECT_NE(a.out.find(", shortest paths "), std::string::npos) << a.out;
}

TEST(CliFind, SaysWhereItFoundFewerThanAskedAndEndsWithStatusOne) {
    // No path is 2,000 cells long; one of 120 cells or more is rare.
    const ProcessResult none = cli({"find", "--path", "2000", "--within", "3000"});
    EXPECT_EQ(none.exitStatus, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "labyrinth-cli: found 0 of 10 mazes in seeds 1 to 3000 (try --within)\n");
    const ProcessResult some =
        cli({"find", "--path", "120..", "--within", "3000", "--count", "1000"});
    EXPECT_EQ(some.exitStatus, 1);
    const auto lines = std::count(some.out.begin(), some.out.end(), '\n');
    EXPECT_GT(lines, 0);
    EXPECT_NE(some.err.find("found " + std::to_string(lines) + " of 1000 mazes"), std::string::npos)
        << some.err;
}

TEST(CliFind, PrintsWhatItFindsAsItGoesInLittleMemory) {
    // 200,000 mazes, every seed a find: held whole before they were printed, they took more
    // than the 250 MB of address space (two threads' stacks and heaps among them) allowed here.
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    const ProcessResult r =
        cli({"find", "--threads", "2", "--count", "200000", "--within", "200000", "--json"},
            "250000000");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const nlohmann::json found = nlohmann::json::parse(r.out);
    ASSERT_EQ(found["mazes"].size(), 200000u);
    for (std::uint32_t i = 0; i < 200000; i += 9973)
        EXPECT_EQ(found["mazes"][i]["seed"], i + 1);
    EXPECT_EQ(found["seeds_tried"], 200000);
    EXPECT_EQ(found["asked"], 200000);
}

TEST(CliFind, ReadsRangesAsWrittenAndRefusesOthers) {
    // One value, a lower and an upper bound: the first maze found must lie within each.
    for (const auto& [range, low, high] :
         {std::tuple{"64", 64, 64}, {"75..", 75, 100000}, {"..40", 0, 40}, {"50..55", 50, 55}}) {
        const ProcessResult r = cli({"find", "--json", "--count", "1", "--path", range});
        ASSERT_EQ(r.exitStatus, 0) << range << ": " << r.err;
        const nlohmann::json maze = nlohmann::json::parse(r.out)["mazes"][0];
        EXPECT_TRUE(within(maze["path_cells"], low, high)) << range << ": " << maze;
    }
    for (const char* bad : {"5..3", "..", "a..b", "-1", "1.5", "3...", ""}) {
        const ProcessResult r = cli({"find", "--path", bad});
        EXPECT_EQ(r.exitStatus, 2) << bad;
        EXPECT_NE(r.err.find("is not a range (A..B, A.., ..B or A"), std::string::npos) << r.err;
    }
    const ProcessResult zero = cli({"find", "--count", "0"});
    EXPECT_EQ(zero.exitStatus, 2);
    EXPECT_NE(zero.err.find("'0' is not a count"), std::string::npos) << zero.err;
}

} // namespace
