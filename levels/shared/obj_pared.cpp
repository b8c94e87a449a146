/*
 * Turns a wall's size in pixels into a scale of its zone image, and packs that step into a layout
 * placement.
 */
#include "levels/shared/obj_pared.hpp"

#include "runtime/manifest.hpp"

namespace nevoria {

void objPared::setSize(double width, double height) {
  const rt::ImageInfo* img = image();
  // Without an image of positive size the scale stays as it was, which also rules out a division
  // by zero.
  if (img == nullptr || img->width <= 0 || img->height <= 0) return;
  setScale(width / img->width, height / img->height);
}

rt::Placement objPared::placement(double left, double top, double width, double height) {
  // The size is captured by value because the callback runs after this call has returned.
  return rt::Placement{classInfo().name, left, top, {}, [width, height](rt::Instance& i) {
                         static_cast<objPared&>(i).setSize(width, height);
                       }};
}

}  // namespace nevoria
