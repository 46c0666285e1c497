// The lesson as an animation (animation/lesson_animation.h): the flood of create=5 place=6 (67
// fronts, the lesson's steps 0 to 67) as GIF and as APNG, on every core and on two, the file's
// size beside its time.

#include <animation/lesson_animation.h>
#include <maze/session.h>
#include <picture/lesson_picture.h>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

maze::Lesson floodLesson() {
    maze::Session session;
    session.keepWaves();
    session.create(5);
    session.place(6);
    session.solve();
    return *maze::lessonOf(session);
}

void BM_FloodAnimation(benchmark::State& s, animation::Format format) {
    static const maze::Lesson lesson = floodLesson();
    const auto threads =
        s.range(0) == 0 ? std::thread::hardware_concurrency() : static_cast<unsigned>(s.range(0));
    const animation::AnimationOptions options{0, lesson.wave().frontCount(), 200, {}};
    std::size_t bytes = 0;
    for (auto _ : s) {
        std::string error;
        const std::string file =
            animation::lessonAnimation(lesson, "Labyrinth", options, format, threads, error);
        if (file.empty())
            s.SkipWithError(error.c_str());
        bytes = file.size();
    }
    s.counters["KB"] = static_cast<double>(bytes) / 1000.0;
    s.counters["frames"] = options.last + 1;
}
BENCHMARK_CAPTURE(BM_FloodAnimation, Gif, animation::Format::Gif)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FloodAnimation, Apng, animation::Format::Apng)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
