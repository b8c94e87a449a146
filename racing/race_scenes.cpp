/*
 * Changes the background layer in place, but hands out the view corner as a copy.
 */
#include "racing/race_scenes.hpp"

namespace nevoria::race {

void setBackgroundSpeed(rt::Engine& e, double hspeed) {
  if (rt::Layer* layer = e.layer(kLayer)) layer->hspeed = hspeed;
}

ViewCorner viewCorner(const rt::Engine& e) {
  return {e.viewX(), e.viewY()};
}

}  // namespace nevoria::race
