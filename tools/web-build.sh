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

# WEB_BENCH=ON makes the benchmark's build (make web-bench): its hooks in, any scene opens.
# WEB_OPT: the optimisation, a CMake list; the game's code optimised whole at
# the link (-flto: 3 KB less as brotli, with Debian's prebuilt libraries as they are).
emcmake cmake -S runtime/backend/web -B "$obj" -DCMAKE_BUILD_TYPE=Release -DNEVORIA_WEB_OPT="${WEB_OPT:--Oz;-flto}" \
  -DNEVORIA_WEB_BENCH="${WEB_BENCH:-OFF}" > "$obj.configure.log" 2>&1 ||
  { cat "$obj.configure.log"; exit 1; }
rm -f "$obj.configure.log"
cmake --build "$obj" -j "$jobs"

stage="$out.new"
rm -rf "$stage"
mkdir -p "$stage/assets/sounds" "$stage/images" "$stage/sounds" "$stage/fonts" "$stage/icons"
page=runtime/backend/web/page
# The page's ES modules: every .js of page/ but the service worker, bundled
# into the page (boot.js and what it imports) and the drawing worker
# (draw-worker.js and its imports) where esbuild is at hand.
modules=$(cd "$page" && ls *.js | grep -vx sw.js)
cp "$page/index.html" "$page/manifest.webmanifest" "$stage/"
rm -f "$obj/page.js"
# ESBUILD=/nonexistent builds the page as a machine without make deps gets it.
esbuild=${ESBUILD:-node_modules/.bin/esbuild}
if [ -x "$esbuild" ]; then
  bundle() { "$esbuild" "$page/$1" --bundle --format=esm --minify --target=es2020 --log-level=warning --outfile="$2"; }
  bundle boot.js "$obj/page.js"
  bundle draw-worker.js "$stage/draw-worker.js"
  modules=draw-worker.js
else
  echo "web: no esbuild (make deps): the page's modules are served one by one" >&2
  cp "$page/page.css" "$stage/"
  for module in $modules; do cp "$page/$module" "$stage/"; done
fi
cp "$obj/nevoria.js" "$obj/nevoria.wasm" "$stage/"
# Emscripten's glue minified too (its local names; a seventh less as brotli).
if [ -x "$esbuild" ]; then "$esbuild" "$obj/nevoria.js" --minify --log-level=warning --outfile="$stage/nevoria.js"; fi

# The start files, and the art list in the manifest's order (scene by scene),
# which the program reads and the page fetches in after the first frame.
cp assets/manifest assets/fonts assets/labels "$stage/assets/"
cp assets/sounds/index "$stage/assets/sounds/index"
cp assets/images/*.svg "$stage/images/"

# A raster copy of every picture (WebP at raster_scale times its own size,
# a phone's whole screen at ratio 3), which the page decodes off its own
# thread; made once and kept in the objects. A page drawing bigger than
# that (a large desktop window) uses the SVG.
raster_scale=2.5
mkdir -p "$obj/raster"
ls assets/images/*.svg | while read -r svg; do
  webp="$obj/raster/$(basename "$svg" .svg).webp"
  if [ ! -f "$webp" ] || [ "$svg" -nt "$webp" ]; then echo "$svg"; fi
done | xargs -r -P "$jobs" -n 8 sh -c 'dir=$0 scale=$1; shift; for svg; do
    webp="$dir/$(basename "$svg" .svg).webp"
    rsvg-convert -z "$scale" "$svg" -o "$webp.png" && cwebp -quiet -q 85 -alpha_q 90 -m 4 "$webp.png" -o "$webp.tmp" &&
      mv "$webp.tmp" "$webp" && rm -f "$webp.png" || { echo "web: $svg has no raster copy" >&2; rm -f "$webp.png"; }
  done' "$obj/raster" "$raster_scale"
for svg in assets/images/*.svg; do cp "$obj/raster/$(basename "$svg" .svg).webp" "$stage/images/" 2>/dev/null || true; done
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

# What the first frame needs: the start files, the fonts and the art the
# title draws at once (in either language), as the native program lists it
# (skipped, with a line, without a native build).
native=${NEVORIA_NATIVE:-build/nevoria}
python3 -c '
import json, sys
names = ["manifest", "sounds/index", "fonts", "labels", "art"]
# Without their comment lines, which the program skips (a fifth of the bytes).
def text(name):
    lines = open(sys.argv[1] + "/assets/" + name, encoding="utf-8").read().split("\n")
    return "\n".join(l for l in lines if not l.startswith("#"))
print(json.dumps({n: text(n) for n in names}, ensure_ascii=False))
' "$stage" > "$stage/assets/start.json"
echo '[]' > "$obj/first-art.json"
if [ -x "$native" ]; then
  for language in es en; do
    printf 'language %s\nstart\nframes 1\ndump images\ndump layers\ndump instances\n' "$language" |
      "$native" --headless --script - 2>/dev/null
  done | python3 -c '
# Each picture the first frame draws: its art file, natural size and the
# scale it is drawn at, so the page can make it before the program asks.
import json, re, sys
manifest = {}
for line in open("assets/manifest", encoding="utf-8"):
    if line.strip() and not line.startswith("#"):
        cells = line.split()
        attrs = dict(c.split("=", 1) for c in cells[7:] if "=" in c)
        manifest[cells[0]] = (float(cells[1]), float(cells[2]), int(cells[5]), attrs.get("plate", cells[0]))
art = set(open(sys.argv[1]).read().split())
drawn, scales = [], {}
for line in sys.stdin:
    w = line.split()
    if w[0] in ("world", "overlay"):
        drawn.append((w[3], w[4].replace("frame=", "")))
    elif w[0] == "layer":
        drawn.append((w[1], "0"))
    else:
        f = dict(c.split("=", 1) for c in w[1:] if "=" in c)
        if f.get("image"):
            scale = max(abs(float(f.get("xscale", 1))), abs(float(f.get("yscale", 1))))
            scales.setdefault((f["image"], f.get("frame", "0")), scale)
seen = []
for name, frame in drawn:
    if name not in manifest:
        continue
    width, height, frames, plate = manifest[name]
    for f in ([plate + "_" + frame + ".svg", plate + ".svg"] if frames > 1 else [plate + ".svg", plate + "_" + frame + ".svg"]):
        if f in art:
            entry = ["images/" + f, width, height, scales.get((name, frame), 1)]
            if entry not in seen:
                seen.append(entry)
            break
print(json.dumps(seen))
' "$stage/assets/art" > "$obj/first-art.json"
else
  echo "web: no native program at $native: the title's art is not preloaded" >&2
fi

# The title's pictures for the first frame: their SVGs, in the page itself
# (the entries of the list gain their text), which the page draws at their
# size while the program is on its way: sharp at once.
python3 - "$obj/first-art.json" "$stage" > "$obj/first-art-packed.json" <<'PY'
import json, os, sys
entries, stage = json.load(open(sys.argv[1])), sys.argv[2]
out = []
for url, width, height, scale in entries:
    svg = os.path.join(stage, url)
    text = open(svg, encoding='utf-8').read().strip() if os.path.exists(svg) else None
    out.append([url, width, height, scale] + ([text] if text else []))
print(json.dumps(out, ensure_ascii=False))
PY

# Fonts: the files the fonts table names (Debian's) and the stand-in face,
# each kept to the glyphs the game's texts use (tools/game-glyphs.py; the
# browser tests check every text against them), without hinting, which
# phones do not use: a tenth of their size.
python3 tools/game-glyphs.py > "$obj/glyphs.new"
cmp -s "$obj/glyphs.new" "$obj/glyphs.txt" && rm "$obj/glyphs.new" || mv "$obj/glyphs.new" "$obj/glyphs.txt"
{ awk -F'\t' '!/^#/ && NF >= 3 { print $2 }' assets/fonts | sort -u; echo /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; } |
  while read -r file; do
    if [ ! -f "$file" ]; then echo "web: font $file is missing" >&2; continue; fi
    kept="$obj/fonts/$(basename "$file")"
    mkdir -p "$obj/fonts"
    if [ ! -f "$kept" ] || [ "$file" -nt "$kept" ] || [ "$obj/glyphs.txt" -nt "$kept" ]; then
      pyftsubset "$file" --text-file="$obj/glyphs.txt" --no-hinting --desubroutinize --output-file="$kept.tmp" &&
        mv "$kept.tmp" "$kept"
    fi
    cp "$kept" "$stage/fonts/"
  done


# The page as the phone gets it: its modules in one (esbuild), inlined with
# the style and the start files, so that the head names everything else the
# first frame needs and the browser asks for all of it at once; the drawing
# worker in one file too. Without esbuild (make deps), the modules as they
# are.
python3 - "$stage/index.html" "$page" "$stage/assets/start.json" "$obj/first-art-packed.json" "$raster_scale" \
  "$obj/page.js" "$stage/nevoria.js" "$stage/fonts" <<'PY'
import base64, json, os, sys
index, page, start, art, raster, bundle, glue, font_dir = sys.argv[1:9]
import urllib.parse
modules = sorted(f for f in os.listdir(page) if f.endswith('.js') and f != 'sw.js')
bundled = os.path.exists(bundle)
def script_safe(text):
    return text.replace('</script', '<\\/script').replace('<!--', '<\\!--')
def json_safe(text):
    return text.replace('<', '\\u003c')
fonts = set()
for line in open('assets/fonts', encoding='utf-8'):
    cells = line.rstrip('\n').split('\t')
    if not line.startswith('#') and len(cells) >= 3:
        fonts.add(os.path.basename(cells[1]))
# The head names first the program, which the phone fetches while the rest
# of the page still comes. The drawing worker is asked for by the page's
# script as it starts, a few milliseconds later: a preload of it (a
# script's request, not a worker's) would come twice.
head = ['<meta name="nevoria-raster-scale" content="%s">' % raster,
        '<link rel="preload" href="nevoria.wasm" as="fetch" type="application/wasm" crossorigin>']
# The bundled page carries in itself what else the first frame needs: the
# start files, the glue, the fonts and the title's SVGs come with the page's
# own bytes, while the program's request waits for its answer (on a phone's
# network the line would otherwise stand idle then), after the cards.
tail = []
if bundled:
    faces = {'fonts/' + f: base64.b64encode(open(os.path.join(font_dir, f), 'rb').read()).decode() for f in sorted(fonts)}
    tail.append('<script type="application/json" id="nevoria-fonts">%s</script>' % json.dumps(faces))
    tail.append('<script type="text/plain" id="nevoria-glue">%s</script>' % script_safe(open(glue, encoding='utf-8').read().strip()))
else:
    head.append('<link rel="preload" href="nevoria.js" as="script">')
    for base in sorted(fonts):
        head.append('<link rel="preload" href="fonts/%s" as="font" type="font/%s" crossorigin>' % (base, base.rsplit('.', 1)[-1]))
    head += ['<link rel="modulepreload" href="%s">' % m for m in modules if m != 'boot.js']
    head.append('<link rel="preload" href="assets/start.json" as="fetch" crossorigin>')
entries = json.load(open(art))
tail.append('<script type="application/json" id="nevoria-first-art">%s</script>' % json_safe(json.dumps(entries, ensure_ascii=False)))
html = open(index, encoding='utf-8').read()
html = html.replace('<!--@PRELOAD@-->', '\n'.join(head))
# The tab's icon in the page itself (its SVG, which the page's compression
# shrinks with the rest): one request fewer while it starts.
icon = ' '.join(open('packaging/nevoria.svg', encoding='utf-8').read().split())
html = html.replace('<link rel="icon" href="icons/icon-192.png">',
                    '<link rel="icon" type="image/svg+xml" href="data:image/svg+xml,%s">' % urllib.parse.quote(icon, safe=" =:/'-.,;()"))
if bundled:
    style = open(os.path.join(page, 'page.css'), encoding='utf-8').read()
    html = html.replace('<link rel="stylesheet" href="page.css">', '<style>\n%s</style>' % style.strip())
    files = json_safe(open(start, encoding='utf-8').read().strip())
    code = script_safe(open(bundle, encoding='utf-8').read().strip())
    scripts = '<script type="module" src="boot.js"></script>\n<script src="nevoria.js" defer></script>\n'
    assert scripts in html, 'index.html: the scripts the bundle stands for are not where they were'
    html = html.replace(scripts, '')
    tail = ['<script type="application/json" id="nevoria-start">%s</script>' % files] + tail
    tail.append('<script type="module">%s</script>' % code)
html = html.replace('</body>', '\n'.join(tail) + '\n</body>')
open(index, 'w', encoding='utf-8').write(html)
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

# The game's icon at the sizes a home screen asks for.
for size in 180 192 512; do
  rsvg-convert -w "$size" -h "$size" packaging/nevoria.svg -o "$stage/icons/icon-$size.png"
done

# The service worker: this build's version and the shell it caches.
version=$(cd "$stage" && find . -type f | sort | xargs sha256sum | sha256sum | cut -c1-16)
# (The glue's and the fonts' own files only where the page does not carry them.)
carried=$(python3 - "$stage/index.html" <<'PY'
import json, re, sys
html = open(sys.argv[1], encoding='utf-8').read()
fonts = re.search(r'<script type="application/json" id="nevoria-fonts">(.*?)</script>', html, re.S)
print(' '.join((['nevoria.js'] if 'id="nevoria-glue"' in html else []) + (list(json.loads(fonts.group(1))) if fonts else [])))
PY
)
shell=$(cd "$stage" && { echo ./; echo index.html manifest.webmanifest nevoria.js nevoria.wasm $modules \
  | tr ' ' '\n'; ls page.css 2>/dev/null; echo assets/start.json; \
  ls fonts/* icons/*; } | python3 -c 'import json,sys; gone = set(sys.argv[1:]); print(json.dumps([l.strip() for l in sys.stdin if l.strip() and l.strip() not in gone]))' $carried)
sed -e "s/@VERSION@/$version/" -e "s#\[/\* @SHELL@ \*/\]#$shell#" "$page/sw.js" > "$stage/sw.js"

# Compressed twins of everything that compresses.
(cd "$stage" && find . -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.svg' -o -name '*.html' -o -name '*.css' \
  -o -name '*.webmanifest' -o -name '*.ttf' -o -name '*.otf' -o -path './assets/*' \) -print0 |
  xargs -0 -P "$jobs" -n 16 sh -c 'for f; do brotli -q 11 -k -f "$f"; gzip -9 -k -n -f "$f"; done' sh)

rm -rf "$out.old"
[ -d "$out" ] && mv "$out" "$out.old"
mv "$stage" "$out"
rm -rf "$out.old"
echo "web: $out/ ($(du -sh "$out" | cut -f1)); wasm $(stat -c %s "$out/nevoria.wasm") bytes, js $(stat -c %s "$out/nevoria.js") bytes"
