/*
 * Ends the landing as lost when the stepped clock it builds on runs out. It puts up the time-up
 * message, halts the background, and removes the sleigh and its buttons so that play can't go on
 * behind the panel.
 */
#include "levels/landing/obj_tiempo_aterrizar.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "levels/landing/landing_look.hpp"
#include "levels/landing/obj_accidentado.hpp"
#include "levels/landing/obj_boton_abajo.hpp"
#include "levels/landing/obj_boton_stop.hpp"
#include "levels/landing/obj_derecha_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"
#include "levels/village/obj_duende.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_intersticial.hpp"

namespace nevoria {

void objTiempoAterrizar::onCreate() {
  // The base class gets its own creation step first; the override only adds the choice of message
  // image.
  objRelojPasos::onCreate();
  seacabo = timeUpImage();
}

void objTiempoAterrizar::timeUp() {
  rt::Engine& e = engine();
  // The wreck waits 8 frames before its panel goes up, and time can run out in between. The clock
  // then does nothing and leaves its own removal to objAccidentado::onTimer.
  if (e.exists<objAccidentado>()) return;
  const double vx = e.viewX(), vy = e.viewY();
  levels::dimScreen(e, landing::kDimDepth);
  e.create<objIntersticial>(0, 0);
  levels::placeWithImage<objAviso>(e, vx + kPanelX, vy + kPanelY, seacabo, landing::kPanelDepth);
  levels::placeAt<objReiniciar>(e, vx + kRetryX, vy + kRetryY, landing::kPanelButtonDepth);
  if (rt::Layer* background = e.background()) background->hspeed = 0;
  for (objDuendeCaminante* elf : e.all<objDuendeCaminante>()) {
    elf->setImage(kElfWalking);
    elf->setImageSpeed(kElfAnimation);
  }
  e.removeAll<objBotonStop>();
  // With the sleigh gone nothing can reach the crash zone, so no wreck follows a time-up.
  e.removeAll<objTrineoAterrizar>();
  e.removeAll<objBotonAbajo>();
  e.removeAll<objDerechaAterrizar>();
  destroy();
}

void objTiempoAterrizar::describe(rt::FieldSink& sink) const {
  objRelojPasos::describe(sink);
  sink.text("seacabo", seacabo);
}

}  // namespace nevoria
