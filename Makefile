# make play : install what the game needs, build it and its data folder, start it.
# make test : install what the tests need too, build with sanitizers, run every test.
# make bench: the benchmarks (not part of the tests).
# make soak : an hour of random play under the sanitizers (SOAK_SECONDS, SOAK_SEED).
# make fuzz-long: each fuzzer for FUZZ_LONG_SECONDS on every core (not part of the tests).

JOBS ?= $(shell nproc)
RELEASE := build/release
TESTDIR := build/test
FUZZDIR := build/fuzz
FUZZ_SECONDS ?= 15
FUZZ_LONG_SECONDS ?= 480

.PHONY: play test bench soak deps deps-test release testbuild fuzz fuzz-long fuzz-build clean

# The packages of building and running the game; deps-test adds those of
# the tests, fuzzers and benchmarks.
deps:
	@./tools/deps.sh play

deps-test:
	@./tools/deps.sh test

$(RELEASE)/build.ninja: CMakeLists.txt
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

$(TESTDIR)/build.ninja: CMakeLists.txt
	cmake -S . -B $(TESTDIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

play: release
	cd $(RELEASE) && ./zavirezuz

testbuild: deps-test $(TESTDIR)/build.ninja
	cmake --build $(TESTDIR) -j $(JOBS)

test: testbuild
	cd $(TESTDIR) && ctest --output-on-failure -j $(JOBS) --timeout 600
	$(MAKE) --no-print-directory fuzz

# The stored-file readers under libFuzzer (clang), each for FUZZ_SECONDS.
$(FUZZDIR)/build.ninja: CMakeLists.txt
	cmake -S . -B $(FUZZDIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSANITIZE=ON -DFUZZ=ON

fuzz-build: deps-test $(FUZZDIR)/build.ninja
	cmake --build $(FUZZDIR) -j $(JOBS) --target fuzz_scores fuzz_setup fuzz_complete

fuzz: fuzz-build
	./tests/fuzz/run.sh $(FUZZDIR) $(FUZZ_SECONDS)

SOAK_SECONDS ?= 3600
SOAK_SEED ?= $(shell date +%s)
soak: testbuild
	cd $(TESTDIR) && ./playtool --monkey $(SOAK_SEED) --seconds $(SOAK_SECONDS)

fuzz-long: fuzz-build
	./tests/fuzz/run.sh $(FUZZDIR) $(FUZZ_LONG_SECONDS) $(JOBS)

bench: deps-test
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS)
	./bench/run.sh build/bench

clean:
	rm -rf build
