/*
 * Starts each house moving left with its own image, destroys it once it is well past the view's
 * left edge, and turns a kind number into a new house.
 */
#include "xtreme/obj_casa_base.hpp"

namespace nevoria {

void objCasaBase::onCreate() {
  setImage(image_);
  setHspeed(-kSpeed);
}

void objCasaBase::onStep() {
  // The mask's right edge is measured, so a house goes only when all of it has left the view.
  if (mask().right < engine().viewX() - kGoneMargin) destroy();
}

objCasaBase* createHouse(rt::Engine& engine, int kind, double x, double y) {
  switch (kind) {
    case 0:
      return engine.create<objCasa>(x, y);
    case 1:
      return engine.create<objCasa2>(x, y);
    case 2:
      return engine.create<objCasa3>(x, y);
    default:
      return engine.create<objNegocio>(x, y);
  }
}

}  // namespace nevoria
