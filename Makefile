# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
TSAN_DIR  ?= build-tsan
ALONE_DIR ?= build-alone
DIST_DIR  ?= build-dist
FUZZ_DIR  ?= build-fuzz
PREFIX    ?= /usr/local
# Seconds each fuzz harness runs for.
FUZZ_SECONDS ?= 60
FUZZERS   := settings saved_game
JOBS      ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: bootstrap configure build run test test-asan sim-tsan alone bench fuzz deb install clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD_DIR)/vantrel

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: bootstrap
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON \
	  -DVANTREL_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The simulator under ThreadSanitizer, on four threads, with and without a transcript.
sim-tsan: bootstrap
	@cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TSAN=ON \
	  -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_PACKAGING=OFF >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target vantrel-sim
	@TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/vantrel-sim --games 300 --jobs 4 --quiet
	@TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/vantrel-sim --games 60 --jobs 4 --quiet \
	  --transcript /dev/null
	@echo "sim-tsan: no race found"

# The game and the simulator as a player builds them: only a compiler, CMake and Qt.
alone:
	@cmake -S . -B $(ALONE_DIR) -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF \
	  -DVANTREL_BUILD_BENCH=OFF -DVANTREL_PACKAGING=OFF >/dev/null
	@cmake --build $(ALONE_DIR) -j $(JOBS) --target vantrel vantrel-sim

# What gets installed is built apart from the development build, with Debian's hardening
# flags and for the prefix it will live under: the game tells an installed copy of
# itself by that prefix.
DIST_FLAGS = -DCMAKE_BUILD_TYPE=Release -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
DIST_TARGETS = vantrel vantrel-sim vantrel_install_data
deb install: export DEB_BUILD_MAINT_OPTIONS = hardening=+all

# The Debian package: $(BUILD_DIR)/vantrel_<version>_<arch>.deb.
deb: bootstrap
	@cmake -S . -B $(DIST_DIR) $(DIST_FLAGS) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(DIST_DIR) -j $(JOBS) --target $(DIST_TARGETS)
	@rm -f $(DIST_DIR)/vantrel_*.deb
	@cd $(DIST_DIR) && cpack -G DEB >/dev/null
	@mkdir -p $(BUILD_DIR)
	@mv $(DIST_DIR)/vantrel_*.deb $(BUILD_DIR)/
	@ls $(BUILD_DIR)/vantrel_*.deb

# The same tree under PREFIX (default /usr/local); DESTDIR stages it elsewhere.
install: bootstrap
	@cmake -S . -B $(DIST_DIR) $(DIST_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(DIST_DIR) -j $(JOBS) --target $(DIST_TARGETS)
	@DESTDIR="$(DESTDIR)" cmake --install $(DIST_DIR)

# The engine's speed; the simulator's on one core and on every core; start-up and memory
# against the least window of the table's kind, each started in turn on a private virtual
# display; the first deal and the longest frame of a whole game at the table, three times,
# then once with three Difícil computers;
# the Difícil player against the rule table on the same deals, in each ready-made game type.
bench: build
	@$(BUILD_DIR)/vantrel-bench
	@bench/sim-speed $(BUILD_DIR)/vantrel-sim $(JOBS)
	@mkdir -p -m 700 $(BUILD_DIR)/xdg-runtime
	@XDG_RUNTIME_DIR=$(abspath $(BUILD_DIR))/xdg-runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
	  env QT_QPA_PLATFORM=xcb $(BUILD_DIR)/vantrel-startup-bench \
	  --game $(BUILD_DIR)/vantrel-game-memory $(BUILD_DIR)/vantrel $(BUILD_DIR)/vantrel-least-window
	@for run in 1 2 3 dificil; do \
	  level=; [ $$run = dificil ] && level=--dificil; \
	  XDG_RUNTIME_DIR=$(abspath $(BUILD_DIR))/xdg-runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
	    env QT_QPA_PLATFORM=xcb $(BUILD_DIR)/vantrel-frame-bench $$level >$(BUILD_DIR)/frame-bench.log 2>&1; \
	  status=$$?; sed "s/^/game $$run: /" $(BUILD_DIR)/frame-bench.log; \
	  [ $$status -eq 0 ] || exit $$status; \
	done
	@$(BUILD_DIR)/vantrel-strength --game-type 0 --games 2000 --jobs $(JOBS)
	@$(BUILD_DIR)/vantrel-strength --game-type 1 --games 500 --jobs $(JOBS)
	@$(BUILD_DIR)/vantrel-strength --game-type 2 --games 500 --jobs $(JOBS)

# Each harness for FUZZ_SECONDS, from the checked-in seeds; new inputs go to a working
# corpus in the build folder, a finding (crash-*, leak-*, timeout-*) to the build folder,
# and the run fails.
fuzz: bootstrap
	@CXX=clang++ CC=clang cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZERS))
	@set -e; for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$f $(FUZZ_DIR)/findings/$$f; \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_DIR)/$${f}_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/findings/$$f/ $(FUZZ_DIR)/corpus/$$f fuzz/corpus/$$f \
	    2>$(FUZZ_DIR)/findings/$$f/log || { tail -40 $(FUZZ_DIR)/findings/$$f/log; exit 1; }; \
	  grep -E 'stat::number_of_executed_units|stat::new_units_added' $(FUZZ_DIR)/findings/$$f/log; \
	done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR) $(ALONE_DIR) $(DIST_DIR) $(FUZZ_DIR)
