/*
 * The button doubles as the turbo's clock: its creation tells the rider to begin, and timer 0
 * tells it to end before the button goes. With no rider in the scene it still runs its full time.
 */
#include "racing/obj_boton_turbo.hpp"

#include "frontend/level_frame/level_hooks.hpp"
#include "racing/turbo_rider.hpp"

namespace nevoria {

void objBotonTurbo::onCreate() {
  setImage(kImage);
  setImageSpeed(kAnimation);
  setDepth(kDepth);
  setTimer(0, kDuration);
  addVirtualKey(kKey, kLeft, kTop, kSize, kSize);
  if (auto* rider = findHook<TurboRider>(engine())) rider->turboBegins();
}

void objBotonTurbo::onTimer(int n) {
  if (n != 0) return;
  if (auto* rider = findHook<TurboRider>(engine())) rider->turboEnds();
  destroy();
}

void objBotonTurbo::onDrawOverlay(rt::Painter& p) const {
  p.stretched(kImage, frame(), kLeft, kTop, kSize, kSize);
}

}  // namespace nevoria
