/*
 * Sets up a still, two-state button and passes each press on to the derived class's tapped().
 */
#include "levels/landing/obj_boton_fijo.hpp"

#include "levels/landing/landing_look.hpp"

namespace nevoria {

objBotonFijo::objBotonFijo(const char* image, double restFrame) : restFrame_(restFrame) {
  setImage(image);
  setFrame(restFrame);
  // No animation, so the frame changes only through setFrame.
  setImageSpeed(0);
  setDepth(landing::kButtonDepth);
  setOverlayTaps(true);
}

void objBotonFijo::onPress(int /*touch*/) {
  setFrame(0);
  tapped();
}

void objBotonFijo::onRelease(int /*touch*/) {
  setFrame(restFrame_);
}

}  // namespace nevoria
