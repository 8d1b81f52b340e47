# Front door of the project. `make play` and `make test` are the two set-up commands;
# everything else is for developers.
JOBS ?= $(shell nproc)
BUILD ?= build/release
CMAKE_FLAGS ?=
FUZZ_BUILD ?= build/fuzz
# Leaks of system libraries that the sanitizer builds report at exit (the asset generator runs
# during the build, so the build needs it too).
export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: soak-flood bench-window bench-peer bench-web play play-command install package test playtest playtest-sample deps build debug sanitize bench test-sanitize fuzz-build fuzz fuzz-smoke clean lint lint-all test-long \
	web web-serve web-test catalogue catalogue-load

# The command line `make play` runs; the front-door test reads it from `make play-command`, so
# the two never part.
PLAY_COMMAND = $(BUILD)/bin/skipmoor
# Where `make install` puts the game (PREFIX/bin/skipmoor, PREFIX/share/skipmoor, ...).
PREFIX ?= /usr/local

deps:
	@scripts/install-deps

build/release/CMakeCache.txt: | deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build/debug/CMakeCache.txt: | deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DSKIPMOOR_DEV_BUILD=ON $(CMAKE_FLAGS)

build/sanitize/CMakeCache.txt: | deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSKIPMOOR_SANITIZE=ON -DSKIPMOOR_BENCH=OFF $(CMAKE_FLAGS)

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKIPMOOR_FUZZ=ON -DSKIPMOOR_TESTS=OFF -DSKIPMOOR_BENCH=OFF $(CMAKE_FLAGS)

build: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS)

debug: deps build/debug/CMakeCache.txt
	cmake --build build/debug -j $(JOBS)

sanitize: deps build/sanitize/CMakeCache.txt
	cmake --build build/sanitize -j $(JOBS)

play: build
	$(PLAY_COMMAND)

play-command:
	@echo '$(PLAY_COMMAND)'

install: build
	cmake --install build/release --prefix $(PREFIX) --strip

# A .deb of the installed tree in build/release (skipmoor_VERSION_ARCH.deb).
package: build
	cd build/release && cpack -G DEB

# The suite, every fuzz target for 30 seconds, then the web page in headless Chromium.
test: build
	ctest --test-dir build/release --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke
	$(MAKE) web-test

# The game as a web page in build/web/, with the assets of the desktop build.
WEB_PORT ?= 8080
web: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS) --target skipmoor_assets skipmoor_levels skipmoor_languages
	scripts/build-web $(JOBS)

web-serve: web
	web/serve.py build/web $(WEB_PORT)

# The community catalogue's API and the web build from one origin (CATALOGUE_PORT=N for another
# port; its database in CATALOGUE_DATA).
CATALOGUE_PORT ?= 8080
CATALOGUE_DATA ?= $(HOME)/.local/share/skipmoor-catalogue
catalogue: web
	cmake --build build/release -j $(JOBS) --target skipmoor-catalogue
	build/release/bin/skipmoor-catalogue serve --port $(CATALOGUE_PORT) --data $(CATALOGUE_DATA) --web build/web

# Lists and fetches of the catalogue under wrk, on SQLite and PostgreSQL (docs/performance.md).
catalogue-load: build
	scripts/catalogue-load build/release

web-test: web
	tests/web/run_browser_tests.py build/web

# The long forms of the suite's slowest checks: the graph growth against the plain procedure over
# more seeds, and every level from 1 to 200 dumped twice.
test-long: build
	build/release/tests/graph_generator/skipmoor_graph_generator_long_tests
	cmake -DTOOL=build/release/bin/skipmoor-tool -DASSETS=build/release/assets -DLAST=200 \
	      -P tests/level_content/dump_level_determinism.cmake

# clang-format on every C++ file, clang-tidy on the files changed against main; lint-all runs
# clang-tidy on every file the build compiles.
# The translation template from the code and the levels, and every catalogue merged with it.
.PHONY: pot
pot:
	scripts/make-pot

lint: deps build/release/CMakeCache.txt
	JOBS=$(JOBS) scripts/lint

lint-all: deps build/release/CMakeCache.txt
	JOBS=$(JOBS) scripts/lint --all

# The window tests under Xvfb wait five times as long for this slower build.
test-sanitize: sanitize
	SKIPMOOR_WINDOW_TIME_SCALE=5 ctest --test-dir build/sanitize --output-on-failure -j $(JOBS)

# The soak under the sanitizers, the editor's visits among its play: 30 minutes for each of four
# seeds at once (not in CI); MINUTES, SEEDS and FLOOD_JOBS change that. Reports in build/soak-flood/.
MINUTES ?= 30
SEEDS ?= 101 102 103 104
FLOOD_JOBS ?= 4
soak-flood: sanitize
	scripts/soak-flood --minutes $(MINUTES) --jobs $(FLOOD_JOBS) $(SEEDS)

fuzz-build: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target skipmoor_fuzzers

# Each fuzz target for 10 minutes, all at once; what they find is merged, minimised, into
# fuzz/corpus/ to be committed.
fuzz: fuzz-build
	fuzz/run.sh --merge $(FUZZ_BUILD) 600

fuzz-smoke: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) 30

# The playtest bot on levels 1 to 200, one level per core: a JSON line per level, then a summary.
playtest: build
	build/release/bin/skipmoor-tool playtest 1 200

# The bot on a fixed sample of 10,000 level numbers up to 2^31 - 1, all cores; results, summary
# and the difficulty chart in build/playtest-sample/ (a stopped run carries on where it ended).
playtest-sample: build
	scripts/playtest-sample

# The real game under Xvfb with each renderer: first frame, CPU per frame shown, peak RSS.
bench-window: build
	bench/window/bench_window.sh build/release/bin/skipmoor build/release/assets build/bench-window

# The same beside SuperTux (installed for it if missing), at 1280x720 and 2400x1080: its runs
# interleaved with the game's, every program measured by the present counter; no idle menus.
bench-peer: build
	scripts/install-deps --peer
	PEER=1 MENUS= RENDERERS=$${RENDERERS:-software} SIZES=$${SIZES:-"1280x720 2400x1080"} \
	  PRESENT_COUNTER=build/release/bench/libskipmoor_present_counter.so \
	  bench/window/bench_window.sh build/release/bin/skipmoor build/release/assets build/bench-peer

# The web page in headless Chromium: its main-thread time a second on the idle title and in play
# (CORES, a taskset list, pins the browser).
bench-web: web
	$(if $(CORES),taskset -c $(CORES)) bench/web/bench_web.py build/web

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build
