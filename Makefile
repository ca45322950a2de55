# Two commands matter: `make example` builds the programs and makes a bulletin from the shipped
# example; `make test` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all example test clean

all:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBBS_TESTS=OFF
	cmake --build build -j $(JOBS)

example: all
	bash examples/run-example.sh build

test:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBBS_SANITIZE=ON -DBBS_TESTS=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan
