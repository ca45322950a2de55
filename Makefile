# Two commands matter: `make example` builds the programs and makes a bulletin from the shipped
# example; `make test` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test. `make test-portable` runs the generator's tests (its unit and golden tests, its
# end-to-end tests and the bound on memory) on the portable scanners, those that processors
# without SSE2 and SSSE3 run, built into build-portable/ (CI runs it after `make test`).
# `make deb` builds the Debian package into build-deb/ (packaging/build-deb.sh).
# `make bench` times bravik against cat (bench/run.sh; figures in the README).
# `make fuzz` builds the libFuzzer targets with clang and runs each from its seed corpus for
# FUZZ_SECONDS (fuzz/run.sh).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30

.PHONY: all example test test-portable deb bench fuzz clean

all:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBBS_TESTS=OFF
	cmake --build build -j $(JOBS)

# The bulletin of the example is made in build/example/; only bravik is built for it.
example:
	bash tools/install-test-deps.sh example
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBBS_TESTS=OFF
	cmake --build build -j $(JOBS) --target bravik
	bash examples/run-example.sh build

# tools/install-test-deps.sh first: on a fresh machine it installs what the tests need (as root)
# or says what to install.
test:
	bash tools/install-test-deps.sh test
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBBS_SANITIZE=ON -DBBS_TESTS=ON \
	  -DBBS_WERROR=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

test-portable:
	cmake -S . -B build-portable -DCMAKE_BUILD_TYPE=Debug -DBBS_SANITIZE=ON -DBBS_TESTS=ON \
	  -DBBS_WERROR=ON -DBBS_PORTABLE_SCANNERS=ON
	cmake --build build-portable -j $(JOBS) --target generator_tests bravik peak_memory
	cd build-portable && ctest --output-on-failure -j $(JOBS) -R '^(generator|memory)\.'

deb:
	JOBS=$(JOBS) bash packaging/build-deb.sh build-deb

bench:
	bash bench/run.sh

fuzz:
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBBS_FUZZ=ON -DBBS_TESTS=OFF -DBBS_WERROR=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	bash fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-bench build-deb build-fuzz build-portable
