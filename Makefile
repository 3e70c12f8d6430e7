# Set-up and everyday commands. `make play` and `make test` work from a fresh clone on Debian.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev \
              libbox2d-dev librecast-dev nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev \
              libbenchmark-dev ninja-build xvfb xauth
ARGS       ?=
# Ninja (installed by deps) starts the next compile as soon as a core is free, and sees at once that
# nothing changed; asked for when the build folder is made, after deps has run.
GENERATOR  = $$(command -v ninja >/dev/null && echo -G Ninja)
# Line tables (-g1) give a crash or a sanitizer report its file:line stack, and build much faster than
# full debug information; configure a folder of your own with -DCMAKE_BUILD_TYPE=Debug to step through
# the code with its variables.
BUILD_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

.PHONY: all deps configure build play test bench asan clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:" $$missing; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake $(GENERATOR) -S . -B $(BUILD) $(BUILD_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/tank-battle $(ARGS); \
	else \
	  echo "No display found: playing level 1 headless with the autoplay bot."; \
	  ./$(BUILD)/tank-battle --headless --autoplay --level 1 $(ARGS); \
	fi

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benches
	@for b in $(BUILD)/bench_*; do [ -x "$$b" ] && { echo "== $$b"; "$$b"; }; done

.PHONY: asan-configure sanitizer-sweep

# The sanitizer build compiles every file on its own (TB_UNITY=OFF), which also shows a file that
# leans on another file of its batch for an include.
asan-configure: deps
	@[ -f $(ASAN_BUILD)/CMakeCache.txt ] || cmake $(GENERATOR) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTB_SANITIZE=ON -DTB_BENCH=OFF -DTB_UNITY=OFF

# ASAN_TARGETS: the programs the sanitizer run builds (all by default). ASAN_EXCLUDE: tests it leaves
# out (a ctest regular expression); the tests of a program not built show as <program>_NOT_BUILT.
ASAN_TARGETS ?= all
ASAN_EXCLUDE ?=
asan: asan-configure
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target $(ASAN_TARGETS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(ASAN_BUILD) -j $(JOBS) \
	  --output-on-failure --timeout 600 $(if $(ASAN_EXCLUDE),-E '$(ASAN_EXCLUDE)')

# The bot plays every shipped level in the sanitizer build (.ci/sanitizer-sweep; SEEDS, FRAMES).
sanitizer-sweep: asan-configure
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target tank-battle
	JOBS=$(JOBS) .ci/sanitizer-sweep $(ASAN_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

# The browser build (web/): Debian's emscripten, the libraries built once into a cache outside the
# clone (web/build-libraries.sh), the page in $(WEB_BUILD)/site. Tests drive Debian's chromium.
WEB_BUILD    ?= build-web
WEB_HOST     ?= 127.0.0.1
WEB_PORT     ?= 8080
WEB_PACKAGES := emscripten cmake make pkg-config patch xz-utils tar fonts-dejavu-core debian-archive-keyring \
                chromium nodejs librsvg2-bin

.PHONY: web web-deps web-serve web-test

web-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"
	@command -v npm >/dev/null || $(MAKE) --no-print-directory deps PACKAGES=npm

web: web-deps
	@libs=$$(JOBS=$(JOBS) web/build-libraries.sh) && . web/toolchain.sh && \
	  cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/web-toolchain.cmake -DCMAKE_BUILD_TYPE=Release \
	    -DTB_WERROR=OFF -DTB_WEB_LIBS=$$libs >/dev/null && \
	  cmake --build $(WEB_BUILD) -j $(JOBS) --target tank-battle-web
	@echo "The page is in $(WEB_BUILD)/site: make web-serve serves it at http://$(WEB_HOST):$(WEB_PORT)/"

web-serve: web
	node web/serve.js $(WEB_BUILD)/site $(WEB_HOST) $(WEB_PORT)

web-test: web build
	g++ -std=c++20 -O2 web/tests/shortest_float_check.cpp -o $(WEB_BUILD)/shortest_float_check
	./$(WEB_BUILD)/shortest_float_check
	cd web/tests && npm install --no-audit --no-fund --silent
	WEB_SITE=$(abspath $(WEB_BUILD))/site TB_NATIVE=$(abspath $(BUILD))/tank-battle node --test --test-concurrency=1 web/tests/

# Fuzzing (fuzz/): clang's libFuzzer over the level file, the level builder, the settings file, the
# level record of "levels add" and the command line, with AddressSanitizer and UBSan. Each target
# runs FUZZ_SECONDS; an input that breaks one is saved into fuzz/corpus/<target>/, where the
# corpus test of make test replays it from then on.
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 20
FUZZ_TARGETS  ?=
FUZZ_PACKAGES := clang libclang-rt-14-dev
# clang 14 cannot build engine/core/component.cpp with UBSan's function check ("Cannot represent a
# difference across sections").
FUZZ_FLAGS    := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function \
                 -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: fuzz

fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(FUZZ_PACKAGES)"
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTB_FUZZ=ON -DTB_TESTS=OFF -DTB_WERROR=OFF -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers -- --no-print-directory
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)
