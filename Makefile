# Two commands matter: `make example` builds bravik and makes a bulletin from the shipped example;
# `make test` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test, the portable scanners of the news text (those that processors without SSE2 and
# SSSE3 run) beside the vector ones, in the same build.
# Each build's configure flags are its preset in CMakePresets.json (release, asan-tests, fuzz,
# bench, deb), which bench/run.sh and packaging/build-deb.sh use as well.
# `make deb` builds the Debian package into build-deb/ (packaging/build-deb.sh).
# `make bench` times bravik against cat (bench/run.sh; figures in docs/performance.md).
# `make format-check` checks every tracked C++ file against .clang-format (clang-format).
# `make shellcheck` checks every tracked shell script with shellcheck.
# `make warnings` builds everything with GCC and clang at every optimisation level, -Werror
# (tools/check-warnings.sh).
# `make fuzz` builds the libFuzzer targets with clang and runs each from its seed corpus for
# FUZZ_SECONDS (fuzz/run.sh).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30

.PHONY: all example test format-check shellcheck warnings deb bench fuzz clean

all:
	cmake --preset release
	cmake --build build -j $(JOBS)

# The bulletin of the example is made in build/example/; only bravik is built for it.
example:
	bash tools/install-test-deps.sh example
	cmake --preset release
	cmake --build build -j $(JOBS) --target bravik
	bash examples/run-example.sh build

# tools/install-test-deps.sh first: on a fresh machine it installs what the tests need (as root)
# or says what to install.
test:
	bash tools/install-test-deps.sh test
	cmake --preset asan-tests
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# Every tracked C++ file as .clang-format has it; lists the lines that differ and fails on any.
format-check:
	bash tools/install-test-deps.sh format
	git ls-files -z '*.cc' '*.h' | xargs -0 clang-format --dry-run -Werror

# Every tracked shell script through shellcheck, from the top of the tree, where the scripts'
# paths to the helpers they source start (.shellcheckrc).
shellcheck:
	bash tools/install-test-deps.sh scripts
	git ls-files -z '*.sh' | xargs -0 shellcheck .ci/run

# Every compiler and optimisation level a packager may pick, warnings as errors.
warnings:
	bash tools/install-test-deps.sh ci
	JOBS=$(JOBS) bash tools/check-warnings.sh build-warnings

deb:
	JOBS=$(JOBS) bash packaging/build-deb.sh build-deb

bench:
	bash bench/run.sh

fuzz:
	cmake --preset fuzz
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-bench build-deb build-fuzz build-warnings
