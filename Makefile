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

run: build
	./$(BUILD_DIR)/labyrinth-cli run create place solve

test: test-deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(CTEST_JOBS)

clean:
	rm -rf build build-release build-asan
