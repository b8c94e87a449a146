/*
 * Turns a tap on the instructions into the start of the story race, removing itself last.
 */
#include "racing/obj_entendido_carreras.hpp"

#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "racing/obj_iniciador_carreras.hpp"
#include "racing/race_scenes.hpp"
#include "racing/race_start.hpp"

namespace nevoria {

void objEntendidoCarreras::onCreate() {
  setImage(pick(kImage[0], kImage[1]));
  setOverlayTaps(true);
}

void objEntendidoCarreras::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  click();
  e.removeAll<objPantallaNegra>();
  // The starter draws the instructions image, so removing it also clears the picture from the
  // overlay.
  e.removeAll<objIniciadorCarreras>();
  race::setBackgroundSpeed(e, race::kLayerSpeed);
  race::startRace(e, race::kStoryGrid);
  destroy();
}

}  // namespace nevoria
