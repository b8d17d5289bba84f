# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
JOBS      ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: bootstrap configure build run test test-asan bench clean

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
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The engine's speed, then start-up and memory against the least window of the table's
# kind, each started in turn on a private virtual display.
bench: build
	@$(BUILD_DIR)/vantrel-bench
	@mkdir -p -m 700 $(BUILD_DIR)/xdg-runtime
	@XDG_RUNTIME_DIR=$(abspath $(BUILD_DIR))/xdg-runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
	  env QT_QPA_PLATFORM=xcb $(BUILD_DIR)/vantrel-startup-bench \
	  --game $(BUILD_DIR)/vantrel-game-memory $(BUILD_DIR)/vantrel $(BUILD_DIR)/vantrel-least-window

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
