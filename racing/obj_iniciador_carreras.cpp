/*
 * Sets a race scene going: a cup race starts within onCreate, while the story race is left waiting
 * behind its instructions until objEntendidoCarreras is tapped.
 */
#include "racing/obj_iniciador_carreras.hpp"

#include "frontend/level_frame/obj_menu_gui.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "racing/obj_entendido_carreras.hpp"
#include "racing/race_scenes.hpp"
#include "racing/race_start.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"

namespace nevoria {

void objIniciadorCarreras::onCreate() {
  rt::Engine& e = engine();
  e.create<objBanner>(0, 0);
  e.create<objMenuGUI>(0, 0);
  if (frame::inCupRace(e)) {
    race::setBackgroundSpeed(e, race::kLayerSpeed);
    race::startRace(e, race::kCupGrid);
    // Leaves `inicio` empty, which is what keeps onDrawOverlay from drawing in a cup race.
    return;
  }
  e.create<objPantallaNegra>(e.viewX(), e.viewY())->setDepth(kDimDepth);
  // Depth -2 against the dimming screen's -1 puts the button in front of it.
  e.create<objEntendidoCarreras>(kOkX, kOkY)->setDepth(kOkDepth);
  inicio = pick(kInstructions[0], kInstructions[1]);
}

void objIniciadorCarreras::onDrawOverlay(rt::Painter& p) const {
  if (inicio.empty()) return;
  p.image(inicio, 0, kInstructionsX, kInstructionsY, kInstructionsScale, kInstructionsScale);
}

void objIniciadorCarreras::describe(rt::FieldSink& sink) const {
  sink.text("inicio", inicio);
}

}  // namespace nevoria
