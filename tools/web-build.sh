#!/usr/bin/env bash
# make web: the browser build in BUILD_WEB (build-web/ by default), static
# files only: the page, nevoria.js and nevoria.wasm, the start files, the
# art, the sounds (Ogg and an MP3 for browsers without Ogg), the fonts, the
# icons, the web app manifest and the service worker. Every text-like file
# is also stored compressed (.br and .gz) as `make serve-web` and a real
# host serve it. Objects go to BUILD_WEB_OBJ (BUILD_WEB-obj by default).
#
# Debian's emscripten brings its system libraries built (its frozen cache):
# nothing is built into a cache and nothing is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${BUILD_WEB:-build-web}
obj=${BUILD_WEB_OBJ:-$out-obj}
jobs=${JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export EMCC_SKIP_SANITY_CHECK=1

emcmake cmake -S runtime/backend/web -B "$obj" -DCMAKE_BUILD_TYPE=Release > "$obj.configure.log" 2>&1 ||
  { cat "$obj.configure.log"; exit 1; }
rm -f "$obj.configure.log"
cmake --build "$obj" -j "$jobs"

stage="$out.new"
rm -rf "$stage"
mkdir -p "$stage/assets/sounds" "$stage/images" "$stage/sounds" "$stage/fonts" "$stage/icons"
page=runtime/backend/web/page
cp "$page/index.html" "$page/page.js" "$page/page.css" "$page/manifest.webmanifest" "$stage/"
cp "$obj/nevoria.js" "$obj/nevoria.wasm" "$stage/"

# The start files, and the art list in the manifest's order (scene by scene),
# which the program reads and the page fetches in after the first frame.
cp assets/manifest assets/fonts assets/labels "$stage/assets/"
cp assets/sounds/index "$stage/assets/sounds/index"
cp assets/images/*.svg "$stage/images/"
python3 - assets/manifest assets/images > "$stage/assets/art" <<'PY'
import os, re, sys
manifest, folder = sys.argv[1], sys.argv[2]
files = set(f for f in os.listdir(folder) if f.endswith('.svg'))
seen = []
def frames(name):
    own = [f for f in files if re.fullmatch(re.escape(name) + r'_\d+\.svg', f)]
    return sorted(own, key=lambda f: int(f[len(name) + 1:-4]))
for line in open(manifest, encoding='utf-8'):
    if not line.strip() or line.startswith('#'):
        continue
    name = line.split()[0]
    for f in ([name + '.svg'] if name + '.svg' in files else []) + frames(name):
        if f not in seen:
            seen.append(f)
seen += sorted(files - set(seen))
print('\n'.join(seen))
PY

# Sounds: the Ogg files, and an MP3 of each made once (kept in the objects).
mkdir -p "$obj/mp3"
for ogg in assets/sounds/*.ogg; do
  name=$(basename "$ogg" .ogg)
  cp "$ogg" "$stage/sounds/"
  mp3="$obj/mp3/$name.mp3"
  if [ ! -f "$mp3" ] || [ "$ogg" -nt "$mp3" ]; then
    oggdec -Q -o - "$ogg" | lame --quiet -V 6 - "$mp3.tmp" && mv "$mp3.tmp" "$mp3"
  fi
  cp "$mp3" "$stage/sounds/"
done

# Fonts: the files the fonts table names (Debian's), and the stand-in face.
awk -F'\t' '!/^#/ && NF >= 3 { print $2 }' assets/fonts | sort -u | while read -r file; do
  if [ -f "$file" ]; then cp "$file" "$stage/fonts/"; else echo "web: font $file is missing" >&2; fi
done
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$stage/fonts/"

# The game's icon at the sizes a home screen asks for.
for size in 180 192 512; do
  rsvg-convert -w "$size" -h "$size" packaging/nevoria.svg -o "$stage/icons/icon-$size.png"
done

# The service worker: this build's version and the shell it caches.
version=$(cd "$stage" && find . -type f | sort | xargs sha256sum | sha256sum | cut -c1-16)
shell=$(cd "$stage" && { echo ./; echo index.html page.js page.css manifest.webmanifest nevoria.js nevoria.wasm \
  | tr ' ' '\n'; for f in $(echo assets/manifest assets/fonts assets/labels assets/art assets/sounds/index); do echo "$f"; done; \
  ls fonts/* icons/*; } | python3 -c 'import json,sys; print(json.dumps([l.strip() for l in sys.stdin if l.strip()]))')
sed -e "s/@VERSION@/$version/" -e "s#@SHELL@#$shell#" "$page/sw.js" > "$stage/sw.js"

# Compressed twins of everything that compresses.
(cd "$stage" && find . -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.svg' -o -name '*.html' -o -name '*.css' \
  -o -name '*.webmanifest' -o -name '*.ttf' -o -name '*.otf' -o -path './assets/*' \) -print0 |
  xargs -0 -P "$jobs" -n 16 sh -c 'for f; do brotli -q 11 -k -f "$f"; gzip -9 -k -n -f "$f"; done' sh)

rm -rf "$out.old"
[ -d "$out" ] && mv "$out" "$out.old"
mv "$stage" "$out"
rm -rf "$out.old"
echo "web: $out/ ($(du -sh "$out" | cut -f1)); wasm $(stat -c %s "$out/nevoria.wasm") bytes, js $(stat -c %s "$out/nevoria.js") bytes"
