# Set-up and everyday commands. `make run` and `make test` install what is missing
# (Debian 12, apt-get as root or through sudo), configure, build, then run.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
# The test build skips optimisation and debug info: it compiles fastest, which is what CI
# (2 cores) needs; `make run` and `make bench` build optimised.
TEST_DIR ?= build-test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUN_ARGS ?=
# The game alone: `make run` compiles neither the tests nor the benchmarks.
CMAKE_OPTS ?= -DCHOMP_BUILD_TESTS=OFF -DCHOMP_BUILD_BENCH=OFF

DEB_PACKAGES := cmake ninja-build g++ make pkg-config \
  libsdl2-dev libsdl2-ttf-dev libbox2d-dev \
  libfreetype-dev nlohmann-json3-dev libspdlog-dev libcli11-dev libcairo2-dev fonts-dejavu-core \
  libsqlite3-dev libcpp-httplib-dev sqlite3 \
  libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream

# Only for `make fuzz`: Debian's clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 120
FUZZ_JOBS ?= 1
FUZZ_TARGETS ?= control controlline gamedata save prefs attribution notifications remoteconfig commandline
SOAK_DIR ?= build-soak
SOAK_MINUTES ?= 30
SOAK_JOBS ?= 2
KILLS ?= 300

.PHONY: deps configure build run test bench asan fuzz soak killtest clean web web-serve web-test web-bench

# Installs the Debian packages of $(1) that are missing.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_OPTS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(abspath $(BUILD_DIR))/chomp-arena $(RUN_ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
	  -DCHOMP_BUILD_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench:
	$(MAKE) build BUILD_DIR=build-release BUILD_TYPE=Release \
	  CMAKE_OPTS="-DCHOMP_BUILD_TESTS=OFF -DCHOMP_BUILD_BENCH=ON"
	./build-release/bench/chomp_bench

asan:
	$(MAKE) deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCHOMP_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# The browser build (see README "The browser build"): libraries for WebAssembly from Debian
# source into a cached prefix, then the game into build-web/page.
web:
	JOBS=$(JOBS) bash web/build.sh

WEB_PORT ?= 8080
web-serve:
	node web/serve.mjs build-web/page $(WEB_PORT)

# Browser tests in headless Chromium (and the same-seed replay against the native build).
web-test: web
	@test -x $(TEST_DIR)/chomp-arena || { cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCHOMP_BUILD_BENCH=OFF && \
	  cmake --build $(TEST_DIR) -j $(JOBS) --target chomp-arena; }
	bash web/test/run.sh $(TEST_DIR)/chomp-arena

# Size, time to menu and work per frame of the browser build beside the native one.
web-bench: web
	$(MAKE) build BUILD_DIR=build-release BUILD_TYPE=Release
	node web/bench/frames.mjs build-release/chomp-arena
	node web/bench/page.mjs

# libFuzzer targets for every parser of outside input, each run for FUZZ_SECONDS, FUZZ_JOBS at
# once.
fuzz: deps
	$(call install_missing,$(FUZZ_PACKAGES))
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DCHOMP_FUZZ=ON -DCHOMP_BUILD_TESTS=OFF -DCHOMP_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	python3 tools/fuzz.py --build $(FUZZ_DIR) --source $(CURDIR) --seconds $(FUZZ_SECONDS) \
	  --jobs $(FUZZ_JOBS) $(FUZZ_TARGETS)

# A random player for SOAK_MINUTES under the sanitizers (optimised a little, for pace; GCC
# then warns falsely of uninitialised values inside std::regex and std::function).
soak: deps
	cmake -S . -B $(SOAK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g -Wno-maybe-uninitialized" \
	  -DCHOMP_SANITIZE=ON $(CMAKE_OPTS)
	cmake --build $(SOAK_DIR) -j $(JOBS) --target chomp-arena
	python3 tools/soak.py --binary $(SOAK_DIR)/chomp-arena --minutes $(SOAK_MINUTES) \
	  --jobs $(SOAK_JOBS) --reports $(SOAK_DIR)/soak-reports

# KILLS kills with SIGKILL while the game writes its stores.
killtest: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
	  -DCHOMP_BUILD_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS) --target chomp-arena
	python3 tools/killtest.py --binary $(TEST_DIR)/chomp-arena --kills $(KILLS)

clean:
	rm -rf build build-test build-release build-asan build-web $(FUZZ_DIR) $(SOAK_DIR)
