#!/usr/bin/env bash
# A before / after sheet of one scene for docs/finishing-pass/: the same
# gallery script photographed by an older build and by this one, in Spanish
# and in English, as a 2 x 2 grid at half size.
#   tools/before-after.sh [--phone] --before DIR SHEET SCRIPT
# DIR holds the older program (DIR/nevoria) and its art (DIR/assets); SCRIPT
# is a name of docs/gallery/scripts/; the sheet is docs/finishing-pass/SHEET.jpg.
set -euo pipefail
cd "$(dirname "$0")/.."

phone=()
if [ "${1:-}" = "--phone" ]; then phone=(--phone); shift; fi
[ "${1:-}" = "--before" ] && [ $# -eq 4 ] || { echo "usage: tools/before-after.sh [--phone] --before DIR SHEET SCRIPT" >&2; exit 2; }
before=$2 sheet=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in es en; do
  NEVORIA_ASSETS="$before/assets" tools/gallery.sh "${phone[@]}" --bin "$before/nevoria" --lang "$lang" --out "$work/before-$lang" "$script" > /dev/null
  tools/gallery.sh "${phone[@]}" --lang "$lang" --out "$work/after-$lang" "$script" > /dev/null
done
mkdir -p docs/finishing-pass
/usr/bin/python3 - "$work" "$script" "docs/finishing-pass/$sheet.jpg" <<'PY'
import sys
from PIL import Image, ImageDraw
work, script, out = sys.argv[1:]
first = Image.open(f"{work}/after-es/{script}.jpg")
w, band = 450, 18
h = round(w * first.height / first.width)
sheet = Image.new("RGB", (2 * w, 2 * (h + band)), "white")
draw = ImageDraw.Draw(sheet)
for col, when in enumerate(("before", "after")):
    for row, lang in enumerate(("es", "en")):
        im = Image.open(f"{work}/{when}-{lang}/{script}.jpg").convert("RGB").resize((w, h), Image.LANCZOS)
        x, y = col * w, row * (h + band)
        draw.text((x + 6, y + 3), f"{when} · {lang}", fill="black")
        sheet.paste(im, (x, y + band))
sheet.save(out, quality=80, optimize=True)
PY
echo "before-after: docs/finishing-pass/$sheet.jpg"
