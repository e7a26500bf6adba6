# make        build into build/
# make run    build, then start the test bench
# make test   build, then run every test (no display needed)
# make check  every test again, built with ASan and UBSan, in build-check/
# make fuzz   libFuzzer over the description parser and reader for FUZZ_SECONDS, in build-fuzz/
# make lint   clang-tidy with .clang-tidy over vcl/, controller/ and window/
# make bench  build, then run the benchmarks under Xvfb (not part of make test)
# make install  build, then install under PREFIX (default /usr/local), inside DESTDIR if given
# make package  build, then make a Debian package build/tavrelo-test_<version>_<arch>.deb
BUILD := build
BUILD_TYPE ?= RelWithDebInfo
PREFIX ?= /usr/local
CHECK := build-check
FUZZ := build-fuzz
FUZZ_SECONDS ?= 60

# No recovery: the first report fails its test. Frame pointers give whole stacks cheaply.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Leak checking stays on, less fontconfig's leaks (see scripts/lsan.supp); UBSan prints the
# stack it stopped at.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps build run test check fuzz fuzz-deps lint lint-deps bench install package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	$(BUILD)/tavrelo-test

test: build
	ctest --test-dir $(BUILD) --output-on-failure

# Debug: the sanitizers see the code as written, and it compiles fastest.
$(CHECK)/build.ninja: | deps
	cmake -S . -B $(CHECK) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)"

check: deps $(CHECK)/build.ninja
	cmake --build $(CHECK)
	$(SANITIZER_ENV) ctest --test-dir $(CHECK) --output-on-failure

# clang's libFuzzer runtime is in libclang-rt-14-dev, which clang only recommends.
fuzz-deps: deps
	@scripts/install-deps clang libclang-rt-14-dev

$(FUZZ)/build.ninja: | fuzz-deps
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTAVRELO_FUZZ=ON

fuzz: fuzz-deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) --target fuzz_reader
	fuzz/run $(FUZZ) $(FUZZ_SECONDS)

lint-deps: deps
	@scripts/install-deps clang-tidy

# Uses build/compile_commands.json; any finding fails (WarningsAsErrors in .clang-tidy).
lint: lint-deps $(BUILD)/build.ninja
	run-clang-tidy -p $(BUILD) -quiet '^$(CURDIR)/(vcl|controller|window)/.*\.cpp$$'

bench: build
	@scripts/install-deps xvfb
	bench/run $(BUILD)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	@scripts/install-deps dpkg-dev file
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD) $(CHECK) $(FUZZ)
