# Lumivue: `make run` sets everything up and starts the program; `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CONTROLS := Foldra Mediora Sonitra

SANITIZE_DIR ?= build-sanitize
# Any report fails its test: AddressSanitizer and UndefinedBehaviorSanitizer stop at the
# first one, and leaks are reported at the end of each process, except those of the system
# libraries listed in the suppressions. Allocations are traced by the slow unwinder: the
# sound libraries are built without frame pointers, and the fast one stops inside them,
# before the frame of the library that asked for the memory, which the suppressions name.
SANITIZE_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:suppressions=$(CURDIR)/tests/sanitize/asan.supp \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0
CCACHE := $(shell command -v ccache 2>/dev/null)

.PHONY: all deps configure build register run test sanitize bench format clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Registers every control library that was built into the user's registry store.
register: build
	@for c in $(CONTROLS); do \
	    lib=$(BUILD_DIR)/bin/lib$$c.so; \
	    if [ -f "$$lib" ] && [ -x $(BUILD_DIR)/bin/regsvr ]; then $(BUILD_DIR)/bin/regsvr "$$lib"; fi; \
	done

run: register
	$(BUILD_DIR)/bin/lmv $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Every test built with AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of
# its own (not part of `make test`: it takes far longer). Run it before landing a change to a
# reader, the imaging layer or a window's lifetime.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DLMV_SANITIZE=ON \
	    $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Every benchmark, then one table of the user's waits beside their floors (bench/make-bench).
bench: build
	@BUILD_DIR=$(BUILD_DIR) bench/make-bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
