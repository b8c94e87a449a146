/*
 * Plays out the crash in two stages. Creation shows the wreck and halts the background at once,
 * and timer 0 later puts up the panel, placed from the view's corner at that moment.
 */
#include "levels/landing/obj_accidentado.hpp"

#include "core/game_state.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "levels/landing/landing_look.hpp"
#include "levels/landing/obj_tiempo_aterrizar.hpp"
#include "runtime/fields.hpp"
#include "xtreme/santa_sleigh_look.hpp"

namespace nevoria {

void objAccidentado::onCreate() {
  trineo = xtreme::crashImage(state().TrineoSanta);
  setImage(trineo);
  // It stands where the sleigh was, in front, until the panel goes up.
  setDepth(landing::kSleighDepth);
  playSound("soundFrenar");
  setScale(kScale);
  if (rt::Layer* background = engine().background()) background->hspeed = 0;
  setTimer(0, kPanelAfter);
}

void objAccidentado::onTimer(int n) {
  if (n != 0) return;
  rt::Engine& e = engine();
  const double vx = e.viewX(), vy = e.viewY();
  levels::dimScreen(e, landing::kDimDepth);
  // Depth 0 lies behind the dimming screen at -1, the message at -2 and the buttons at -3, so the
  // wreck is dimmed with the rest.
  setDepth(0);
  levels::placeWithImage<objAviso>(e, vx + kPanelX, vy + kPanelY, kMessage, landing::kPanelDepth);
  levels::placeAt<objSalir>(e, vx + kExitX, vy + kButtonsY, landing::kPanelButtonDepth);
  levels::placeAt<objReiniciar>(e, vx + kRetryX, vy + kButtonsY, landing::kPanelButtonDepth);
  // With the clock gone, time can't run out under the crash panel.
  e.removeAll<objTiempoAterrizar>();
}

void objAccidentado::describe(rt::FieldSink& sink) const {
  sink.text("trineo", trineo);
}

}  // namespace nevoria
