# make        build into build/
# make run    build, then start the test bench
# make test   build, then run every test (no display needed)
# make bench  build, then run the benchmarks under Xvfb (not part of make test)
BUILD := build
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all deps build run test bench clean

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

bench: build
	@scripts/install-deps xvfb
	bench/run $(BUILD)

clean:
	rm -rf $(BUILD)
