# Two commands matter: `make example` builds the programs and makes a bulletin from the shipped
# example; `make test` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test. `make deb` builds the Debian package into build-deb/ (packaging/build-deb.sh).
# `make bench` times bravik against cat (bench/run.sh; figures in the README).
# `make fuzz` builds the libFuzzer targets with clang and runs each from its seed corpus for
# FUZZ_SECONDS (fuzz/run.sh).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 30

.PHONY: all example test deb bench fuzz clean

all:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBBS_TESTS=OFF
	cmake --build build -j $(JOBS)

example: all
	bash examples/run-example.sh build

test:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBBS_SANITIZE=ON -DBBS_TESTS=ON \
	  -DBBS_WERROR=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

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
	rm -rf build build-asan build-bench build-deb build-fuzz
