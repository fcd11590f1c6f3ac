# Lumivue: `make run` sets everything up and starts the program; `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CONTROLS := Foldra Mediora Sonitra

.PHONY: all deps configure build register run test bench format clean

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

# Every benchmark, then one table of the user's waits beside their floors (bench/make-bench).
bench: build
	@BUILD_DIR=$(BUILD_DIR) bench/make-bench

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
