/*
 * The scene's name selects the speed, and a scale of 0 or less keeps the image's own size.
 */
#include "racing/obj_bola.hpp"

#include "racing/snowball_lanes.hpp"

namespace nevoria {

void objBola::onCreate() {
  const race::SnowballLanes& lanes = race::snowballLanes(engine().scene().name);
  setHspeed(-lanes.speed);
  if (lanes.scale > 0) setScale(lanes.scale);
}

}  // namespace nevoria
