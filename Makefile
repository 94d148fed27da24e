# A thin front for the CMake presets. JOBS limits the parallel compilers and tests.
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src server tools tests) -name '*.cpp' -o -name '*.h')

.PHONY: run build test bench format packages clean

run: build
	build/orvanta

build: packages build/build.ninja
	cmake --build --preset release -j $(JOBS)

test: build build/sanitize/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --build --preset release -j $(JOBS) --target long_tests
	cmake --build --preset sanitize -j $(JOBS) --target tests
	ctest --preset sanitize -j $(JOBS)
	ctest --preset release -j $(JOBS)

bench: build
	cmake --build --preset release -j $(JOBS) --target orvanta_bench
	build/orvanta_bench

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/install-packages

clean:
	rm -rf build

build/build.ninja: | packages
	cmake --preset release

build/sanitize/build.ninja: | packages
	cmake --preset sanitize
