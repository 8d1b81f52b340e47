# Front door of the project. `make play` and `make test` are the two set-up commands;
# everything else is for developers.
JOBS ?= $(shell nproc)
BUILD ?= build/release
CMAKE_FLAGS ?=

.PHONY: play test deps build debug sanitize bench test-sanitize clean

deps:
	@scripts/install-deps

build/release/CMakeCache.txt: | deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build/debug/CMakeCache.txt: | deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)

build/sanitize/CMakeCache.txt: | deps
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSKIPMOOR_SANITIZE=ON -DSKIPMOOR_BENCH=OFF $(CMAKE_FLAGS)

build: deps build/release/CMakeCache.txt
	cmake --build build/release -j $(JOBS)

debug: deps build/debug/CMakeCache.txt
	cmake --build build/debug -j $(JOBS)

sanitize: deps build/sanitize/CMakeCache.txt
	cmake --build build/sanitize -j $(JOBS)

play: build
	build/release/apps/skipmoor

test: build
	ctest --test-dir build/release --output-on-failure -j $(JOBS)

test-sanitize: sanitize
	ctest --test-dir build/sanitize --output-on-failure -j $(JOBS)

bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build
