# make        build into build/ (BUILD_TYPE, default RelWithDebInfo; WERROR=ON fails on any warning)
# make run    build, then start the test bench
# make test   build, then run every test (no display needed)
# make scenarios  build, then run examples/*.scn with tavrelo-run (traces, timelines, a JUnit
#             report and report.html with coverage in build/scenarios/) and explore them
#             with a fixed seed (the files without a rule are skipped)
# make check  every test again, built with ASan and UBSan, in build-check/
# make fuzz   libFuzzer over the description parser and reader for FUZZ_SECONDS, in build-fuzz/
# make lint   clang-tidy with .clang-tidy over vcl/, controller/, window/ and runner/
# make bench  build, then run the benchmarks under Xvfb (not part of make test)
# make install  build, then install under PREFIX (default /usr/local), inside DESTDIR if given
# make uninstall  remove what make install put under the same PREFIX and DESTDIR
# make package  build, then make a Debian package build/tavrelo-test_<version>_<arch>.deb
# make windows  cross-build the Windows programs and their tests with mingw-w64 into build-windows/
# make windows-test  build for Windows, then run the tests under wine (scripts/wine-session)
# make windows-package  build for Windows, then make the installer and the zip in build-windows/
BUILD := build
BUILD_TYPE ?= RelWithDebInfo
# ON in CI: a warning fails the build (the tree builds clean; Qt's headers are system headers).
WERROR ?= OFF
PREFIX ?= /usr/local
CHECK := build-check
FUZZ := build-fuzz
FUZZ_SECONDS ?= 60
WINDOWS := build-windows

# No recovery: the first report fails its test. Frame pointers give whole stacks cheaply.
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Leak checking stays on, less fontconfig's leaks (see scripts/lsan.supp); UBSan prints the
# stack it stopped at.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The cmake options of each build folder. Debug for make check: the sanitizers see the code as
# written, and it compiles fastest.
BUILD_OPTIONS = -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
CHECK_OPTIONS = -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
FUZZ_OPTIONS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTAVRELO_FUZZ=ON
WINDOWS_OPTIONS = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	-DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

# A folder keeps the options it was configured with in its file `options`, rewritten only when
# they change; its build.ninja depends on that file, so `make BUILD_TYPE=Debug` after a first
# configure configures again, and an unchanged make leaves cmake alone.
remember = @mkdir -p $(1) && echo '$(2)' | cmp -s - $(1)/options || echo '$(2)' >$(1)/options

.PHONY: all deps build run test scenarios check fuzz fuzz-deps lint lint-deps bench install uninstall package clean FORCE \
	windows-deps windows windows-test windows-package

all: build

deps:
	@scripts/install-deps

$(BUILD)/options: FORCE
	$(call remember,$(BUILD),$(BUILD_OPTIONS))

# touch: build.ninja ends newer than the options even if cmake had nothing to rewrite.
$(BUILD)/build.ninja: $(BUILD)/options | deps
	cmake -S . -B $(BUILD) -G Ninja $(BUILD_OPTIONS)
	@touch $@

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	$(BUILD)/tavrelo-test

test: build
	ctest --test-dir $(BUILD) --output-on-failure

scenarios: build
	$(BUILD)/runner/tavrelo-run --out $(BUILD)/scenarios --junit $(BUILD)/scenarios/junit.xml \
		--coverage --report $(BUILD)/scenarios/report.html examples/*.scn
	$(BUILD)/runner/tavrelo-run --explore --walks 300 --seed 2026 --out $(BUILD)/scenarios/explored \
		--junit $(BUILD)/scenarios/explored.xml examples/*.scn

$(CHECK)/options: FORCE
	$(call remember,$(CHECK),$(CHECK_OPTIONS))

$(CHECK)/build.ninja: $(CHECK)/options | deps
	cmake -S . -B $(CHECK) -G Ninja $(CHECK_OPTIONS)
	@touch $@

check: deps $(CHECK)/build.ninja
	cmake --build $(CHECK)
	$(SANITIZER_ENV) ctest --test-dir $(CHECK) --output-on-failure

# clang's libFuzzer runtime is in libclang-rt-14-dev, which clang only recommends.
fuzz-deps: deps
	@scripts/install-deps clang libclang-rt-14-dev

$(FUZZ)/options: FORCE
	$(call remember,$(FUZZ),$(FUZZ_OPTIONS))

$(FUZZ)/build.ninja: $(FUZZ)/options | fuzz-deps
	cmake -S . -B $(FUZZ) -G Ninja $(FUZZ_OPTIONS)
	@touch $@

fuzz: fuzz-deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) --target fuzz_reader
	fuzz/run $(FUZZ) $(FUZZ_SECONDS)

lint-deps: deps
	@scripts/install-deps clang-tidy

# Uses build/compile_commands.json; any finding fails (WarningsAsErrors in .clang-tidy).
lint: lint-deps $(BUILD)/build.ninja
	run-clang-tidy -p $(BUILD) -quiet '^$(CURDIR)/(vcl|controller|window|runner)/.*\.cpp$$'

bench: build
	@scripts/install-deps xvfb
	bench/run $(BUILD)

install: build
	scripts/install $(BUILD) "$(DESTDIR)" "$(PREFIX)"

uninstall:
	scripts/uninstall $(BUILD) "$(DESTDIR)" "$(PREFIX)"

package: build
	@scripts/install-deps dpkg-dev file
	cd $(BUILD) && cpack

windows-deps:
	@scripts/install-deps --windows

$(WINDOWS)/options: FORCE
	$(call remember,$(WINDOWS),$(WINDOWS_OPTIONS))

$(WINDOWS)/build.ninja: $(WINDOWS)/options | windows-deps
	cmake -S . -B $(WINDOWS) -G Ninja $(WINDOWS_OPTIONS)
	@touch $@

windows: windows-deps $(WINDOWS)/build.ninja
	cmake --build $(WINDOWS)

# One wine server and one Xvfb for all the tests, started before CTest and ended after it. The
# Linux build first: the Windows runner's outputs are compared with its. A test that fails is run
# once more, and fails only if it fails again: under wine, a program a test started has ended
# without an exit status once in many runs, for no reason found in it. The first failure stays in
# the log, with how its program ended.
windows-test: windows build
	scripts/wine-session $(WINDOWS) ctest --test-dir $(WINDOWS) --output-on-failure --repeat until-pass:2

windows-package: windows
	cmake --build $(WINDOWS) --target windows-package

clean:
	rm -rf $(BUILD) $(CHECK) $(FUZZ) $(WINDOWS)
