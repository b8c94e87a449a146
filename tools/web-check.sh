#!/usr/bin/env bash
# Compiles the browser program (app/web), the runtime (without its SDL
# backend) and all game code with
# Debian's emscripten, syntax only, so nothing creeps in that the web build
# cannot take.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
files=$(git ls-files -co --exclude-standard 'app/web/*.cpp' 'runtime/*.cpp' 'core/*.cpp' 'frontend/*.cpp' 'store/*.cpp' \
  'levels/*.cpp' 'racing/*.cpp' 'xtreme/*.cpp' 'game/*.cpp' | grep -v '^runtime/backend/sdl/' || true)
[ -n "$files" ] || { echo "web-check: nothing to compile"; exit 0; }
# One compiler per core; any file that fails stops the check.
jobs=$(nproc 2>/dev/null || echo 2)
n=$(printf '%s\n' $files | wc -l)
printf '%s\n' $files | xargs -P "$jobs" -I{} em++ -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I. \
  -DNEVORIA_ASSET_DIR='"assets"' -DNEVORIA_VERSION='"web"' \
  -DNEVORIA_AD_APP_ID='""' -DNEVORIA_AD_BANNER_ID='""' -DNEVORIA_AD_INTERSTITIAL_ID='""' \
  -DNEVORIA_AD_REWARDED_ID='""' -DNEVORIA_AD_TEST_DEVICE='""' {}
echo "web-check: $n files compile with emscripten"
