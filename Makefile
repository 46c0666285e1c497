# Quick start: `make run` builds and starts Labyrinth, `make test` runs every test.
# Both install the Debian packages that are missing first.

PRESET := $(if $(CI),ci,default)
BUILD_DIR := build
CTEST_JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps test-deps build run test bench clean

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

test: test-deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(CTEST_JOBS)

# Benchmarks in a Release build, then the speed table with today's figures.
bench: deps
	cmake --preset release > /dev/null
	cmake --build --preset release
	scripts/bench-report.sh build-release

clean:
	rm -rf build build-release build-asan
