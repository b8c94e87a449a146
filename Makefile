# Nevoria: `make run` starts the game, `make test` runs every test.
# Both install what is missing on a Debian 12 machine first.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the assets need.
PACKAGES := build-essential cmake pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth emscripten node-acorn chromium firefox-esr \
  vorbis-tools lame brotli librsvg2-bin fonts-dejavu-core \
  $(shell cat assets/packages 2>/dev/null)

.PHONY: run test deps build build-asan web-check web serve-web test-web web-parity web-parity-quick web-bench bench install clean format

run: deps build
	./build/nevoria

test: deps build build-asan
	cd build-asan && ctest --output-on-failure -j $(JOBS) -LE window
	cd build-asan && xvfb-run -a -s "-screen 0 1280x720x24" ctest --output-on-failure -L window
	$(MAKE) web-check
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

# The browser build: static files in $(BUILD_WEB) (see runtime/backend/web/README.md).
BUILD_WEB ?= build-web
web:
	@BUILD_WEB=$(BUILD_WEB) JOBS=$(JOBS) bash tools/web-build.sh

serve-web:
	@test -f $(BUILD_WEB)/index.html || $(MAKE) web
	node tools/serve-web.mjs $(BUILD_WEB)

# The browser tests: the web build in headless Chromium as a phone.
test-web: web
	BUILD_WEB=$(BUILD_WEB) node --test tests/web/*.test.mjs

# The same scripts give the same output headless and in the web build
# (tests/web/parity/): all of them in Chromium and Firefox, or the quick
# subset in Chromium that make test runs.
web-parity: build web
	node tests/web/parity/run.js --browser chromium,firefox --build $(BUILD_WEB)

web-parity-quick: build web
	node tests/web/parity/run.js --quick --build $(BUILD_WEB)

# The web build's figures (bytes and time to the first frame, work per frame,
# late frames, memory) in headless Chromium, CPU slowed 4x and not, and Firefox.
web-bench: web
	node bench/web/bench.mjs --build $(BUILD_WEB)

# Everything but the SDL backend and app/ must also compile for the web build.
web-check:
	@NODE_PATH=/usr/share/nodejs bash tools/web-check.sh

bench: build
	./build/nevoria --bench stress --instances 400 --frames 3000

install: build
	install -Dm755 build/nevoria $(DESTDIR)$(PREFIX)/bin/nevoria
	mkdir -p $(DESTDIR)$(PREFIX)/share/nevoria
	cp -r assets/. $(DESTDIR)$(PREFIX)/share/nevoria/
	install -Dm644 packaging/nevoria.desktop $(DESTDIR)$(PREFIX)/share/applications/nevoria.desktop
	install -Dm644 packaging/nevoria.svg $(DESTDIR)$(PREFIX)/share/icons/hicolor/scalable/apps/nevoria.svg

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build build-asan
