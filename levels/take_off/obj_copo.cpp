#include "levels/take_off/obj_copo.hpp"

#include <cmath>

#include "runtime/manifest.hpp"

namespace nevoria {

namespace {
constexpr double kDown = 270;

// The grid steps k for which k × grid keeps an image of this reach (left of
// and right of its origin) inside [0, size].
struct Steps {
  int first;
  int last;
};
Steps gridSteps(double size, double before, double after, double grid) {
  return Steps{static_cast<int>(std::ceil(before / grid)),
               static_cast<int>(std::floor((size - after) / grid))};
}
}  // namespace

void objCopo::onCreate() {
  setImage(kImage);
  setMotion(kDown, kFall);
}

void objCopo::scatter() {
  rt::Engine& e = engine();
  const rt::ImageInfo* img = image();
  const double w = img != nullptr ? img->width * xscale() : 0,
               h = img != nullptr ? img->height * yscale() : 0;
  const double ox = img != nullptr ? img->originX * xscale() : 0,
               oy = img != nullptr ? img->originY * yscale() : 0;
  const Steps across = gridSteps(e.scene().width, ox, w - ox, kGrid);
  const Steps down = gridSteps(e.scene().height, oy, h - oy, kGrid);
  if (across.last < across.first || down.last < down.first) return;
  for (int i = 0; i < kTries; ++i) {
    const double nx = e.random().range(across.first, across.last) * kGrid;
    const double ny = e.random().range(down.first, down.last) * kGrid;
    if (e.placeFree(*this, nx, ny)) {
      setPosition(nx, ny);
      return;
    }
  }
}

}  // namespace nevoria
