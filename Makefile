# make        build into build/
# make run    build, then start the test bench
# make test   build, then run every test (no display needed)
# make bench  build, then run the benchmarks under Xvfb (not part of make test)
# make install  build, then install under PREFIX (default /usr/local), inside DESTDIR if given
# make package  build, then make a Debian package build/tavrelo-test_<version>_<arch>.deb
BUILD := build
BUILD_TYPE ?= RelWithDebInfo
PREFIX ?= /usr/local

.PHONY: all deps build run test bench install package clean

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

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	@scripts/install-deps dpkg-dev file
	cd $(BUILD) && cpack

clean:
	rm -rf $(BUILD)
