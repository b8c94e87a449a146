/*
 * Leaves the scene in two steps: the tap only arms timer 0, and the timer does the scene change.
 */
#include "racing/obj_iniciar_carreras.hpp"

#include "racing/race_scenes.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objIniciarCarreras::onPress(int /*touch*/) {
  click();
  setTimer(0, kDelay);
  engine().removeAll<objBanner>();
}

void objIniciarCarreras::onTimer(int n) {
  // Timer 0 is the one armed by onPress.
  if (n != 0) return;
  stopAllSounds();
  if (engine().inScene(race::kLastCupScene)) {
    engine().gotoScene(race::kCupHubScene);
  } else {
    engine().gotoNextScene();
  }
}

}  // namespace nevoria
