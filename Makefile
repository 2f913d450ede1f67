# Set-up, build, run and test in one place.  `make run` and `make test` work on a fresh
# Debian 12 machine: they install whatever deps/debian-packages.txt lists and is missing.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PACKAGES := $(shell grep -v '^\s*\#' deps/debian-packages.txt | grep -v '^\s*$$')
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test test-sanitize fuzz bench format format-check install deb \
  clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Without a desktop (a server, a container) the program runs on a virtual display.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/src/gui/pentad; \
	else \
	  echo "No display found: starting the program on a virtual X display (xvfb-run)."; \
	  xvfb-run -a -s "-screen 0 1280x800x24" $(BUILD_DIR)/src/gui/pentad; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests once more with AddressSanitizer and UndefinedBehaviorSanitizer, in a build of their
# own (no benchmarks; unoptimised, with line tables only, to keep CI's compile time down);
# CI runs this after `make test`.
SANITIZE_DIR ?= build-sanitize

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	  -DPENTAD_SANITIZE=ON -DPENTAD_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# libFuzzer (clang) over the readers: each target of FUZZ_TARGETS runs FUZZ_SECONDS on its
# corpus tests/fuzz/corpus/<name>. New inputs go to $(FUZZ_DIR)/corpus/<name>, inputs that
# crash to $(FUZZ_DIR)/artifacts/<name>/; copy those into the corpus once the fault is fixed.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= filter_file value_syntax draw_import result_file settings_file period_range \
  download_answer
FUZZ_CXX ?= clang++-14

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DPENTAD_FUZZ=ON -DPENTAD_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/artifacts/$$t; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  $(FUZZ_DIR)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(CURDIR)/$(FUZZ_DIR)/artifacts/$$t/ \
	    $(FUZZ_DIR)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# Every C++ file of the tree in the layout of .clang-format: `make format` applies it,
# `make format-check` (run by CI) only reports the files that differ.
SOURCES = $(shell git ls-files -- '*.cpp' '*.h')

format: deps
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "format-check: every file is formatted"

# The programs with their data, manual, desktop entry, icon, man page and completion, below
# PREFIX (DESTDIR is honoured): `make install PREFIX=$$HOME/.local` needs no root.
PREFIX ?= /usr/local

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package in $(DEB_DIR)/ (pentad_VERSION_ARCH.deb), built without tests and benchmarks;
# its library dependencies come from dpkg-shlibdeps. packaging/test-deb-install.sh tries it on
# a clean Debian 12 root.
DEB_DIR ?= build-deb
DEB_BUILD_TYPE ?= Release

deb: deps
	cmake -S . -B $(DEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(DEB_BUILD_TYPE) \
	  -DCMAKE_INSTALL_PREFIX=/usr -DPENTAD_BUILD_TESTS=OFF -DPENTAD_BUILD_BENCH=OFF
	cmake --build $(DEB_DIR) -j $(JOBS)
	cd $(DEB_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(DEB_DIR)
