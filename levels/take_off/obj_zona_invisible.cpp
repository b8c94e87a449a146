/*
 * Sizes a zone by stretching its image, so that a scene can give its boxes in pixels.
 */
#include "levels/take_off/obj_zona_invisible.hpp"

#include "runtime/manifest.hpp"

namespace nevoria {

void objZonaInvisible::setSize(double width, double height) {
  const rt::ImageInfo* img = image();
  // Without an image of positive size there is nothing to divide by, and the zone keeps the scale
  // it has.
  if (img == nullptr || img->width <= 0 || img->height <= 0) return;
  setScale(width / img->width, height / img->height);
}

rt::Placement objZonaInvisible::placement(const char* cls, double left, double top, double width,
                                          double height) {
  // The size is captured by value because the callback outlives this call; the type check guards
  // the cast.
  return rt::Placement{cls, left, top, {}, [width, height](rt::Instance& i) {
                         if (i.is<objZonaInvisible>())
                           static_cast<objZonaInvisible&>(i).setSize(width, height);
                       }};
}

}  // namespace nevoria
