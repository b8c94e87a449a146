/*
 * Two timers arm each other in turn, so one walking leg is pending at a time and the patrol never
 * ends.
 */
#include "levels/workshop/obj_reno.hpp"

namespace nevoria {

void objReno::onTimer(int n) {
  if (n == 0) {
    setMotion(0, kSpeed);
    setImage(kRightImage);
    setImageSpeed(kRightAnimation);
    setTimer(1, kRightFrames);
  } else if (n == 1) {
    setMotion(180, kSpeed);
    setImage(kLeftImage);
    setImageSpeed(kLeftAnimation);
    setTimer(0, kLeftFrames);
  }
}

}  // namespace nevoria
