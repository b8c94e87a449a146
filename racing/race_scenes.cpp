#include "racing/race_scenes.hpp"

namespace nevoria::race {

bool isCupRace(const rt::Engine& e) {
  for (const char* cup : frame::kCupRaceScenes) {
    if (e.inScene(cup)) return true;
  }
  return false;
}

void setBackgroundSpeed(rt::Engine& e, double hspeed) {
  if (rt::Layer* layer = e.layer(kLayer)) layer->hspeed = hspeed;
}

ViewCorner viewCorner(const rt::Engine& e) {
  return {e.viewX(), e.viewY()};
}

}  // namespace nevoria::race
