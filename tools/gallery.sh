#!/usr/bin/env bash
# Photographs every scene of the game: runs each automation script of
# docs/gallery/scripts/ headless, with a `screenshot` at its end, and keeps
# the pictures as JPEG, with an index page (README.md) captioned by each
# script's first comment line.
#   tools/gallery.sh                       docs/gallery/NAME.jpg, in English
#   tools/gallery.sh --lang es --out DIR   Spanish pictures into DIR
#   tools/gallery.sh --bin PROGRAM NAME... a few scripts with another build
#   tools/gallery.sh --phone --lang es --out DIR   as a phone held sideways
#                                          (844 x 390 points at ratio 2)
# NEVORIA_ASSETS chooses the art, as for the program itself.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/nevoria
lang=en
out=docs/gallery
display=""
size=""
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --bin) bin=$2; shift 2 ;;
    --lang) lang=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --phone) display="display 1688 780"; size="1266 585"; shift ;;
    -*) echo "gallery: unknown option $1" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
[ -x "$bin" ] || { echo "gallery: no program at $bin (make build first)" >&2; exit 2; }
mkdir -p "$out"
if [ ${#names[@]} -eq 0 ]; then
  for f in docs/gallery/scripts/*.txt; do names+=("$(basename "$f" .txt)"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "${names[@]}"; do
  script=docs/gallery/scripts/$name.txt
  [ -f "$script" ] || { echo "gallery: no script $script" >&2; exit 2; }
  { echo "language $lang"; [ -z "$display" ] || echo "$display"; cat "$script"; echo "screenshot $work/$name.png"; } |
    "$bin" --headless --script - > /dev/null 2> "$work/$name.log" ||
    { echo "gallery: $name failed:" >&2; tail -3 "$work/$name.log" >&2; exit 1; }
done
# Debian's own Python, which has PIL (python3-pil).
/usr/bin/python3 - "$work" "$out" "$size" "${names[@]}" <<'PY'
import sys
from PIL import Image
work, out, size, names = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
for name in names:
    im = Image.open(f"{work}/{name}.png").convert("RGB")
    if size:
        im = im.resize(tuple(int(v) for v in size.split()), Image.LANCZOS)
    im.save(f"{out}/{name}.jpg", quality=82, optimize=True)
PY
{
  echo "# Gallery"
  echo
  echo "One picture of every scene, drawn by the game itself (\`make gallery\` makes them again"
  echo "from the scripts in \`scripts/\`; see \`docs/automation.md\`, \`screenshot\`)."
  echo
  for name in "${names[@]}"; do
    caption=$(sed -n '1s/^# *//p' "docs/gallery/scripts/$name.txt")
    caption=${caption%.}
    echo "## $caption"
    echo
    echo "![$caption]($name.jpg)"
    echo
  done
} > "$out/README.md"
echo "gallery: ${#names[@]} pictures in $out"
