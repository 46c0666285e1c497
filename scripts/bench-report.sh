#!/usr/bin/env bash
# Runs every benchmark of a Release build and prints the speed table of docs/performance.md with
# today's figures: medians of repeated runs, each beside what it is compared with.
# Usage: scripts/bench-report.sh [BUILD_DIR]   (default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
repetitions=${REPETITIONS:-7}
stats_count=${STATS_COUNT:-1000000}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_benchmarks() {
  "$1" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | grep '_median"' | sed -E 's#/iterations:[0-9]+##' >> "$work/medians.csv"
}
run_benchmarks "$build/maze-bench"
run_benchmarks "$build/window-bench"
run_benchmarks "$build/animation-bench"

# median NAME UNIT: the median real time of a benchmark, converted to UNIT (us or ms).
median() {
  awk -F, -v name="\"$1_median\"" -v unit="$2" '$1 == name {
    t = $3; u = $5
    if (u == "ns") t /= 1000; else if (u == "ms") t *= 1000; else if (u == "s") t *= 1e6
    if (unit == "ms") t /= 1000
    printf (t < 10 ? "%.2f" : "%.1f"), t }' "$work/medians.csv"
}

# kilobytes NAME: the KB counter of a benchmark's median row (the size of the file it wrote; the
# frames' counter follows it).
kilobytes() {
  awk -F, -v name="\"$1_median\"" '$1 == name {printf "%.0f", $(NF - 1)}' "$work/medians.csv"
}

rate() { # THREADS: mazes per second of labyrinth-cli stats
  "$build/labyrinth-cli" stats --json --seed 1 --threads "$1" "$stats_count" |
    awk -F': ' '/mazes_per_second/ {gsub(/,/, "", $2); printf "%.0f", $2}'
}
# One run of stats is at the mercy of the host's neighbours: three of each, taken in turn, and
# the median of each.
ones=() twos=()
for _ in 1 2 3; do
  ones+=("$(rate 1)")
  twos+=("$(rate 2)")
done
median_of() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
one=$(median_of "${ones[@]}")
two=$(median_of "${twos[@]}")
# 20 × 20 mazes against 50 × 50 ones, on one thread.
small_rate() {
  "$build/labyrinth-cli" stats --json --seed 1 --threads 1 --size 20x20 "$stats_count" |
    awk -F': ' '/mazes_per_second/ {gsub(/,/, "", $2); printf "%.0f", $2}'
}
smalls=()
for _ in 1 2 3; do smalls+=("$(small_rate)"); done
small=$(median_of "${smalls[@]}")
small_ratio=$(awk -v a="$one" -v b="$small" 'BEGIN {printf "%.2f", b / a}')
ratio=$(awk -v a="$one" -v b="$two" 'BEGIN {printf "%.2f", b / a}')
# find against stats over as many mazes, on every core: three of each, in turn, the medians.
find_mazes=${FIND_MAZES:-400000}
seconds() { local began; began=$(date +%s.%N); "$@" >/dev/null 2>&1 || true; awk -v b="$began" -v e="$(date +%s.%N)" 'BEGIN {printf "%.3f", e - b}'; }
finds=() statses=()
for _ in 1 2 3; do
  finds+=("$(seconds "$build/labyrinth-cli" find --path 60..80 --shortest-paths 3.. --count 1000000000 --within "$find_mazes")")
  statses+=("$(seconds "$build/labyrinth-cli" stats --seed 1 "$find_mazes")")
done
find_s=$(median_of "${finds[@]}")
stats_s=$(median_of "${statses[@]}")
find_ratio=$(awk -v f="$find_s" -v s="$stats_s" 'BEGIN {printf "%.2f", f / s}')
floor_ratio=$(awk -v c="$(median BM_Cycle us)" -v f="$(median BM_CycleFloor us)" 'BEGIN {printf "%.2f", c / f}')
peak=$("$build/window-session" 20 2>/dev/null | sed -E 's/.*peak resident memory ([0-9.]+) MiB/\1/' | xargs printf "%.1f")

cat <<TABLE
Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'); medians of $repetitions runs (stats: of three).

| what | goal | measured | for comparison |
|---|---|---|---|
| one full cycle CreateLab + CreateStarFin + WorkLab | ≤ 9 µs, ≤ 1.4 × its floor | $(median BM_Cycle us) µs, $floor_ratio × its floor | plain text-cell transcription: $(median BM_PlainRulesCycle us) µs; std::mt19937 seeding $(median BM_StdMt19937Seeding us) µs, one draw $(awk -F, '$1 == "\"BM_StdMt19937Draw_median\"" {printf "%.1f", $3}' "$work/medians.csv") ns |
| the cycle's floor: both seedings as far as their draws reach, the draws, a store per cell written | | $(median BM_CycleFloor us) µs | |
| the cycle on 8 × 8, 20 × 20 and 30 × 30 mazes | no more a cell than 50 × 50 | $(median BM_SizedCycle/8 us), $(median BM_SizedCycle/20 us), $(median BM_SizedCycle/30 us) µs | 50 × 50: $(median BM_Cycle us) µs; std::mt19937 seeding alone $(median BM_StdMt19937Seeding us) µs |
| labyrinth-cli stats --size 20x20, one thread | ≥ 4 × 50 × 50 | $small mazes/s, $small_ratio × | 50 × 50: $one mazes/s |
| WorkLab alone, solvable maze | ≤ 6 µs | $(median BM_WorkLabSolvable us) µs | CreateLab $(median BM_CreateLab us) µs, CreateStarFin $(median BM_CreateStarFin us) µs, joined marks $(median BM_CreateStarFinJoined us) µs |
| a perfect maze (perfect=SEED) | ≤ 1 ms | $(median BM_CreatePerfectLab us) µs | |
| Lee's seven relatives on one maze (labyrinth-cli compare create=5 place=6) | ≤ 1 ms | $(median BM_AllSevenRelatives us) µs | |
| labyrinth-cli stats $stats_count | ≥ 110,000/s on one core, ≥ 1.9 × with two | $one/s on one core, $two/s on two ($ratio ×) | |
| labyrinth-cli find --path 60..80 --shortest-paths 3.. over $find_mazes seeds, every core | ≤ 1.5 × stats over as many mazes | $find_s s, $find_ratio × | stats $find_mazes: $stats_s s |
| counting one maze's shortest paths; all its measures | | $(median BM_CountShortestPaths us) µs; $(median BM_Measure us) µs | |
| the cells of every shortest path (Alle kürzesten Wege) | ≤ 1 ms | $(median BM_ShortestPathCells us) µs | |
| practice: a front picked, checked, its board made | ≤ 1 ms | $(median BM_PracticeCheck us) µs | |
| a worksheet's two pages laid out | ≤ 10 ms | $(median BM_WorksheetLayout us) µs | |
| the flood of create=5 place=6 (68 frames) as GIF, every core | ≤ 1 s, ≤ 1 MB | $(median BM_FloodAnimation/Gif/0/real_time ms) ms, $(kilobytes BM_FloodAnimation/Gif/0/real_time) KB | two cores: $(median BM_FloodAnimation/Gif/2/real_time ms) ms; as APNG: $(median BM_FloodAnimation/Apng/0/real_time ms) ms, $(kilobytes BM_FloodAnimation/Apng/0/real_time) KB |
| click "Labyrinth Erzeugen" + repaint of what changed | ≤ 4 ms | $(median BM_ClickCreateLab ms) ms | the same new maze on 2500 QLabel widgets: $(median BM_NewMazeOnQLabels ms) ms; the whole field painted again: $(median BM_RepaintWholeMaze ms) ms |
| click "Start/Zielmarke Setzen" + repaint | ≤ 2 ms | $(median BM_ClickCreateStarFin ms) ms | |
| click "Labyrinth Lösen" + repaint | ≤ 2 ms | $(median BM_ClickWorkLab ms) ms | |
| one step of the wave view + repaint (158-cell path) | ≤ 2 ms | $(median BM_WaveFrontStep ms) ms | |
| one edit with the wave view open: solved again, shown at its last front, painted (158-cell path) | ≤ 16 ms | $(median BM_EditWithLiveSolve ms) ms | |
| a fast stroke across row 20 with the wave view open: every cell between painted, solved again, painted | ≤ 16 ms | $(median BM_StrokeAcrossWithLiveSolve ms) ms | |
| a wide rectangle following the pointer with the wave view open: the last one taken back, the new one painted, solved again, painted | ≤ 16 ms | $(median BM_RectangleFollowsThePointer ms) ms | |
| opening a maze file: read, checked, shown, painted (two files in turn) | ≤ 20 ms | $(median BM_OpenMazeFile ms) ms | |
| one step of the lesson window at 1920 × 1080 with numbers + repaint (the same maze, all its steps) | ≤ 2 ms | $(median BM_LessonStep ms) ms | the page: printed by ctest --preset web -R web-lesson -V (≤ 4 ms) |
| one step of Vergleichen… at 1920 × 1080, Lee beside A*, both fields painted (long path's maze) | ≤ 4 ms | $(median BM_CompareStep/2 ms) ms | |
| the same with four fields (and the queue and the wave from both ends) | ≤ 4 ms | $(median BM_CompareStep/4 ms) ms | |
| FormShow (2500 labels) + first full paint | ≤ 8 ms | $(median BM_FormShowAndFirstPaint ms) ms | |
| peak resident memory, start + 20 click cycles + close | ≤ 25 MiB | $peak MiB | |
TABLE
