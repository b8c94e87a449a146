#!/usr/bin/env bash
# Draws every SVG in assets/images from assets/src/art.py.
#   tools/make-art.sh                 write the SVGs
#   tools/make-art.sh --preview       also rasterise them through SDL2_image
#                                     into build-art/ (PNGs, words composed,
#                                     and contact sheets)
#   tools/make-art.sh [--preview] PREFIX...   only the images named so
# Needs python3 (and for --preview: gcc, libsdl2-image-dev, python3-pil and
# the fonts of assets/packages).
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
cd "$(dirname "$0")/.."
PY=python3
[ -x /usr/bin/python3 ] && PY=/usr/bin/python3   # Debian's, with python3-pil
preview=0
if [ "${1:-}" = "--preview" ]; then preview=1; shift; fi
"$PY" assets/src/art.py "$@"
[ "$preview" = 1 ] || exit 0

out=build-art
mkdir -p "$out/png"
if [ ! -x "$out/svg2png" ] || [ "$0" -nt "$out/svg2png" ]; then
  cat > "$out/svg2png.c" <<'C'
/* svg2png IN.svg OUT.png W H: rasterise with SDL2_image's own SVG loader */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
  if (argc < 5) return 2;
  SDL_RWops *rw = SDL_RWFromFile(argv[1], "rb");
  if (!rw) { fprintf(stderr, "cannot open %s\n", argv[1]); return 1; }
  SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, atoi(argv[3]), atoi(argv[4]));
  if (!s) { fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError()); return 1; }
  return IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
}
C
  gcc -O2 "$out/svg2png.c" -o "$out/svg2png" $(pkg-config --cflags --libs sdl2 SDL2_image)
fi
"$PY" assets/src/preview.py "$out" "$@"
