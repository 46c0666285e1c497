# Quick start: `make run` builds and starts Labyrinth, `make test` runs every test.
# Both install the Debian packages that are missing first. `make help` lists every target.
# Build folders and test selections live in CMakePresets.json; this file only strings them
# together. `make run` builds in build/, `make test` in build-test/, so neither undoes the other.

PRESET := $(if $(CI),ci,default)
CTEST_JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
LSAN_SUPPRESSIONS := $(CURDIR)/tests/lsan.supp
VERSION := $(shell sed -n '/^project/s/.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
# Where the products go; the package test points these into its build folder.
DIST_DIR ?= dist
PACKAGE_BUILD_DIR ?= build-package
DEB := $(DIST_DIR)/labyrinth_$(VERSION)_amd64.deb
WINDOWS_ZIP := $(DIST_DIR)/labyrinth-$(VERSION)-windows-x64.zip
WINDOWS_MSI := $(DIST_DIR)/labyrinth-$(VERSION)-windows-x64.msi
WEB_ZIP := $(DIST_DIR)/labyrinth-$(VERSION)-web.zip
# Debian's emscripten finds its JavaScript tools here.
export NODE_PATH := /usr/share/nodejs

.PHONY: help all build run install test asan soak fuzz bench bench-phone package windows windows-test web web-run web-test clean

all: build

help: ## list the targets
	@grep -E '^[a-z-]+:.*## ' $(MAKEFILE_LIST) | sed -E 's/^([a-z-]+):.*## (.*)/  make \1\t\2/' | expand -t 22

build: ## build the two programs: build/labyrinth, build/labyrinth-cli
	@scripts/install-deps.sh build
	cmake --preset run > /dev/null
	cmake --build --preset run --target labyrinth labyrinth-cli

# Without a display (a plain terminal or SSH session) the window cannot open; the command-line
# tool then shows one maze instead.
run: build ## build and start the window
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/labyrinth; \
	else \
	  echo "No display to open the window on; here is one maze from labyrinth-cli instead:"; \
	  ./build/labyrinth-cli run create place solve; \
	fi

install: ## install into PREFIX (default /usr/local), honouring DESTDIR
	@scripts/install-deps.sh build
	cmake --preset run > /dev/null
	cmake --build --preset run
	cmake --install build --prefix "$(PREFIX)"

test: ## build everything and run every test but the soak, Windows and web ones
	@scripts/install-deps.sh test
	cmake --preset $(PRESET) > /dev/null
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) -j $(CTEST_JOBS)

asan: ## the suite again under AddressSanitizer and UndefinedBehaviorSanitizer
	@scripts/install-deps.sh reliability
	cmake --preset asan > /dev/null
	cmake --build --preset asan
	LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS) UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --preset asan -j $(CTEST_JOBS)

soak: ## flat memory over two million mazes, and a leak check of 100 window click cycles
	@scripts/install-deps.sh reliability
	cmake --preset $(PRESET) > /dev/null
	cmake --build --preset $(PRESET)
	ctest --preset soak$(if $(CI),-ci) -j $(CTEST_JOBS)

fuzz: ## the solver, command-line and maze-file fuzzers for FUZZ_SECONDS each (default 60), from their seed corpora
	@scripts/install-deps.sh reliability
	cmake --preset fuzz > /dev/null
	cmake --build --preset fuzz --target solver-fuzzer arguments-fuzzer maze-file-fuzzer
	mkdir -p build-fuzz/corpus build-fuzz/arguments-corpus build-fuzz/maze-file-corpus
	build-fuzz/solver-fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  build-fuzz/corpus tests/fuzz/corpus
	build-fuzz/arguments-fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -max_len=512 \
	  build-fuzz/arguments-corpus tests/fuzz/arguments-corpus
	build-fuzz/maze-file-fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -max_len=4200 \
	  build-fuzz/maze-file-corpus tests/fuzz/maze-file-corpus

bench: ## benchmarks in a Release build, then the speed table with today's figures
	@scripts/install-deps.sh test
	cmake --preset release > /dev/null
	cmake --build --preset release
	scripts/bench-report.sh build-release

bench-phone: web ## the page on a simulated phone over http: Lighthouse's mobile scores, 5 runs
	scripts/bench-lighthouse.sh build-web 5

package: ## the Debian package, dist/labyrinth_VERSION_amd64.deb
	@scripts/install-deps.sh package
	cmake --preset package -B "$(PACKAGE_BUILD_DIR)" > /dev/null
	cmake --build "$(PACKAGE_BUILD_DIR)"
	cd "$(PACKAGE_BUILD_DIR)" && cpack -G DEB -B "$(abspath $(PACKAGE_BUILD_DIR))/cpack" > /dev/null
	mkdir -p "$(DIST_DIR)"
	cp "$(PACKAGE_BUILD_DIR)/cpack/$(notdir $(DEB))" "$(DEB)"
	@echo "$(abspath $(DEB))"

windows: ## labyrinth.exe and labyrinth-cli.exe, zipped and as an installer: dist/labyrinth-VERSION-windows-x64.{zip,msi}
	@scripts/install-deps.sh windows
	scripts/build-qt-mingw.sh
	@# The native tool, for the Windows one to be compared with.
	cmake --preset run > /dev/null
	cmake --build --preset run --target labyrinth-cli
	cmake --preset windows -DLABYRINTH_QT_MINGW="$$(scripts/build-qt-mingw.sh --print-prefix)" \
	  -DLABYRINTH_NATIVE_CLI="$(CURDIR)/build/labyrinth-cli" > /dev/null
	cmake --build --preset windows
	scripts/pack-windows.sh build-windows $(WINDOWS_ZIP)
	scripts/pack-msi.sh build-windows $(WINDOWS_MSI)

windows-test: windows ## the Windows programs checked, and the window clicked under Wine
	ctest --preset windows

web: ## the page and the maze library in WebAssembly, zipped: dist/labyrinth-VERSION-web.zip
	@scripts/install-deps.sh web
	@# The native tool, for the page to be compared with.
	cmake --preset run > /dev/null
	cmake --build --preset run --target labyrinth-cli
	@# giflib's and zlib's sources, for the animation encoders in WebAssembly.
	cmake --preset web -DLABYRINTH_NATIVE_CLI="$(CURDIR)/build/labyrinth-cli" \
	  -DLABYRINTH_CODEC_SOURCES="$$(scripts/codec-sources.sh)" > /dev/null
	cmake --build --preset web
	scripts/pack-web.sh build-web $(WEB_ZIP)

web-run: web ## serve the page on http://127.0.0.1:8080/
	@echo "Labyrinth in the browser: http://127.0.0.1:8080/index.html (Ctrl-C ends it)"
	python3 -m http.server --bind 127.0.0.1 --directory build-web 8080

web-test: web ## the logic's tests under node, the page in headless Chromium (and axe-core)
	@scripts/install-web-tools.sh
	ctest --preset web

clean: ## remove every build folder and dist/
	rm -rf build build-test build-release build-asan build-fuzz build-package build-windows build-web dist
