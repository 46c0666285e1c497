# Quick start: `make run` builds and starts Labyrinth, `make test` runs every test.
# Both install the Debian packages that are missing first.

PRESET := $(if $(CI),ci,default)
BUILD_DIR := build
CTEST_JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_SECONDS ?= 60
LSAN_SUPPRESSIONS := $(CURDIR)/tests/lsan.supp

.PHONY: all deps test-deps reliability-deps build run test asan soak fuzz bench clean

all: build

deps:
	@scripts/install-deps.sh build

test-deps:
	@scripts/install-deps.sh test

build: deps
	cmake --preset $(PRESET) > /dev/null
	cmake --build --preset $(PRESET)

# Without a display (a plain terminal or SSH session) the window cannot open; the command-line
# tool then shows one maze instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD_DIR)/labyrinth; \
	else \
	  echo "No display to open the window on; here is one maze from labyrinth-cli instead:"; \
	  ./$(BUILD_DIR)/labyrinth-cli run create place solve; \
	fi

reliability-deps:
	@scripts/install-deps.sh reliability

# Every test but the long soak runs, which `make soak` runs.
test: test-deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(CTEST_JOBS) -LE soak

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer (without the
# soak runs and the Windows cross-build, which runs no code of this build).
asan: reliability-deps
	cmake --preset asan > /dev/null
	cmake --build --preset asan
	LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS) UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-asan --output-on-failure -j $(CTEST_JOBS) -LE 'soak|windows'

# Flat memory over two million mazes, and a leak check of 100 window click cycles.
soak: reliability-deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(CTEST_JOBS) -L soak

# The solver fuzzer for FUZZ_SECONDS, starting from the seed corpus.
fuzz: reliability-deps
	cmake --preset fuzz > /dev/null
	cmake --build --preset fuzz --target solver-fuzzer
	mkdir -p build-fuzz/corpus
	build-fuzz/solver-fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  build-fuzz/corpus tests/fuzz/corpus

# Benchmarks in a Release build, then the speed table with today's figures.
bench: deps
	cmake --preset release > /dev/null
	cmake --build --preset release
	scripts/bench-report.sh build-release

clean:
	rm -rf build build-release build-asan build-fuzz
