/*
 * A tap silences soundInicio alone, then clicks and schedules the leaderboard scene.
 */
#include "frontend/title/obj_marcador.hpp"

namespace nevoria {

void objMarcador::onCreate() {
  setImage(kImage);
}

void objMarcador::onPress(int /*touch*/) {
  stopSound("soundInicio");
  click();
  gotoSceneAfter(kBoardScene);
}

}  // namespace nevoria
