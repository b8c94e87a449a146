# Nevoria: `make run` starts the game, `make test` runs every test.
# Both install what is missing on a Debian 12 machine first.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the assets need.
PACKAGES := build-essential cmake pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth openssl emscripten node-acorn chromium firefox-esr webkit2gtk-driver clang libclang-rt-14-dev python3-pil \
  vorbis-tools lame brotli librsvg2-bin webp fonts-dejavu-core fonttools \
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev libssl-dev postgresql \
  $(shell cat assets/packages 2>/dev/null)

.PHONY: run test deps build build-asan build-fuzz fuzz fuzz-check web-check lint-web test-page web serve-web test-web web-parity \
  web-parity-quick web-bench bench gallery install clean format serve-online service-bench

# Builds only the program it starts (not the tests).
run: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
	cmake --build build -j $(JOBS) --target nevoria
	./build/nevoria

test: deps build build-asan
	cd build-asan && ctest --output-on-failure -j $(JOBS) -LE window
	cd build-asan && xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -L window
	$(MAKE) web-check
	$(MAKE) lint-web
	$(MAKE) test-page
	$(MAKE) fuzz-check
	$(MAKE) test-web
	$(MAKE) web-parity-quick

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
	@# Node and npm: the machine's own where it has them, else Debian's.
	@command -v npm > /dev/null || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq nodejs npm; }
	@# The browser tests' node packages, pinned by package-lock.json.
	@if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then \
	  npm ci --no-audit --no-fund --loglevel=error; \
	fi

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
	cmake --build build -j $(JOBS)

build-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNEVORIA_SANITIZE=ON > /dev/null
	cmake --build build-asan -j $(JOBS)

# The libFuzzer targets of fuzz/ (clang, ASan and UBSan), in their own build folder.
FUZZ_TARGETS := ini_fuzz save_fuzz script_fuzz service_fuzz cloud_fuzz push_fuzz
FUZZ_SECONDS ?= 180
FUZZ_CHECK_SECONDS ?= 8
# The save target keeps one game for all its runs, so its memory use is not
# balanced run by run; leaks are left to the others, which make a game each run.
FUZZ_FLAGS = $$(case $$t in save_fuzz) echo -detect_leaks=0;; esac)

build-fuzz:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DNEVORIA_FUZZ=ON -DNEVORIA_SDL=OFF > /dev/null
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)

# Each target for FUZZ_SECONDS, side by side, one core each; what they find
# grows build-fuzz/corpus/, crashes land in build-fuzz/artifacts/.
fuzz: deps build-fuzz
	@mkdir -p build-fuzz/artifacts
	@pids=""; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; \
	  build-fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/$$t.dict $(FUZZ_FLAGS) \
	    -artifact_prefix=build-fuzz/artifacts/$$t- build-fuzz/corpus/$$t fuzz/corpus/$$t \
	    > build-fuzz/$$t.log 2>&1 & pids="$$pids $$!"; \
	done; status=0; for p in $$pids; do wait $$p || status=1; done; \
	for t in $(FUZZ_TARGETS); do echo "$$t: $$(grep -E '^#[0-9]+' build-fuzz/$$t.log | tail -1)"; done; \
	exit $$status

# Each target over the corpus in the repository (every crash once found is
# kept there), then a few seconds of new inputs; part of make test.
fuzz-check: build-fuzz
	@for t in $(FUZZ_TARGETS); do \
	  scratch=$$(mktemp -d) || exit 1; \
	  build-fuzz/fuzz/$$t -max_total_time=$(FUZZ_CHECK_SECONDS) -dict=fuzz/$$t.dict -print_final_stats=0 \
	    $(FUZZ_FLAGS) \
	    -artifact_prefix=$$scratch/ $$scratch fuzz/corpus/$$t > $$scratch.log 2>&1 \
	    || { cat $$scratch.log; ls $$scratch/crash-* $$scratch/leak-* $$scratch/timeout-* 2>/dev/null; exit 1; }; \
	  echo "$$t: $$(grep -E '^#[0-9]+' $$scratch.log | tail -1)"; \
	  rm -rf $$scratch $$scratch.log; \
	done

# The browser build: static files in $(BUILD_WEB) (see runtime/backend/web/README.md).
BUILD_WEB ?= build-web
web:
	@BUILD_WEB=$(BUILD_WEB) JOBS=$(JOBS) bash tools/web-build.sh

# PORT=N picks the port (8080), HTTPS=1 serves it over https (a certificate
# made here, for a real phone: runtime/backend/web/README.md).
serve-web:
	@test -f $(BUILD_WEB)/index.html || $(MAKE) web
	node tools/serve-web.mjs $(BUILD_WEB) $(if $(HTTPS),--https)

# The browser tests: the web build in headless Chromium as a phone.
# The cloud test talks to the real service (build/nevoria-service).
test-web: web
	@test -x build/nevoria-service || $(MAKE) build
	BUILD_WEB=$(BUILD_WEB) node --test tests/web/*.test.mjs

# The online service and the web build on one origin and one port, the
# embedded database in $(ONLINE_DATA) (docs/online.md).
ONLINE_PORT ?= 8080
ONLINE_DATA ?= build/online-data
serve-online: build
	@test -f $(BUILD_WEB)/index.html || $(MAKE) web
	./build/nevoria-service --host 0.0.0.0 --port $(ONLINE_PORT) --data $(ONLINE_DATA) --static $(BUILD_WEB)

# The online service's figures beside their targets: 100 clients saving and
# reading on each database, runs proved per second, a minute's run replayed
# (loopback only, each phase bounded in count and time).
service-bench: build
	./build/nevoria-service-bench ./build/nevoria-service

# The same scripts give the same output headless and in the web build
# (tests/web/parity/): all of them in Chromium, Firefox and WebKit (Safari's
# engine), or the quick subset in Chromium and WebKit that make test runs.
web-parity: build web
	node tests/web/parity/run.js --browser chromium,firefox,webkit --build $(BUILD_WEB)

web-parity-quick: build web
	node tests/web/parity/run.js --quick --browser chromium,webkit --build $(BUILD_WEB)

# The web build's figures (bytes and time to the first frame, work per frame,
# late frames, memory) in headless Chromium, CPU slowed 4x and not, and Firefox,
# measured on the benchmark's own build in $(BUILD_WEB_BENCH): the game's
# build with the benchmark's hooks, opening any scene (`make web` has neither).
BUILD_WEB_BENCH ?= build-web-bench
web-bench:
	@BUILD_WEB=$(BUILD_WEB_BENCH) WEB_BENCH=ON JOBS=$(JOBS) bash tools/web-build.sh
	node bench/web/bench.mjs --build $(BUILD_WEB_BENCH)

# The page's code and the node tools around the web build, linted (ESLint,
# eslint.config.mjs), and the page's pure parts unit tested (node's runner,
# no browser, no build).
LINT_WEB := runtime/backend/web/page tools/*.mjs tools/web-headless tests/web bench/web
lint-web:
	npx --no-install eslint --max-warnings 0 $(LINT_WEB)
test-page:
	node --test tests/web/unit/

# Everything but the SDL backend and the desktop program must also compile for the web build.
web-check:
	@NODE_PATH=/usr/share/nodejs bash tools/web-check.sh

bench: build
	./build/nevoria --bench stress --instances 400 --frames 3000
	@if [ -x build/nevoria_bench ]; then ./build/nevoria_bench --benchmark_filter=Ini; fi

# docs/gallery/: a picture of every scene, from the scripts in docs/gallery/scripts/;
# docs/phone/: the same on a phone held sideways, in Spanish and in English.
gallery: deps build
	tools/gallery.sh
	tools/gallery.sh --phone --lang es --out docs/phone/es
	tools/gallery.sh --phone --lang en --out docs/phone/en

install: build
	install -Dm755 build/nevoria $(DESTDIR)$(PREFIX)/bin/nevoria
	mkdir -p $(DESTDIR)$(PREFIX)/share/nevoria
	cp -r assets/. $(DESTDIR)$(PREFIX)/share/nevoria/
	install -Dm644 packaging/nevoria.desktop $(DESTDIR)$(PREFIX)/share/applications/nevoria.desktop
	install -Dm644 packaging/nevoria.svg $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/nevoria.svg

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz
