/*
 * Turns the sleigh's contact with the zone into a win in two stages. The collision handler sends
 * the sleigh off and removes what could steer it or lose the level, then this object's timer
 * builds the win panel. The handler runs again while contact lasts and restarts that timer, so the
 * panel waits for the sleigh to leave.
 */
#include "levels/take_off/obj_despegar_pase_nivel.hpp"

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/take_off/obj_boton_arriba.hpp"
#include "levels/take_off/obj_boton_derecha.hpp"
#include "levels/take_off/obj_creador.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/obj_no_despega.hpp"
#include "levels/take_off/obj_tiempo_despegar.hpp"
#include "levels/take_off/take_off_look.hpp"
#include "levels/village/obj_duende.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

objDespegarPaseNivel::objDespegarPaseNivel() {
  onCollision(&objDespegarPaseNivel::touchSleigh);
}

namespace {
constexpr double kRight = 0;
}  // namespace

void objDespegarPaseNivel::onCreate() {
  ganaste = levels::languageImage(*this, levels::kWinImages);
}

// Handing the sleigh its own animation speed changes the image without changing the pace. The
// buttons must go now, not at the win, because their timers would set the sleigh's motion again in
// mid-flight. If the last touch is on frame 12, the panel comes on frame 27.
void objDespegarPaseNivel::touchSleigh(objDespegarTrineo& sleigh) {
  rt::Engine& e = engine();
  sleigh.showNormal(sleigh.imageSpeed());
  sleigh.setMotion(kRight, kFlyOff);
  setTimer(0, kPanelAfter);
  e.removeAll<objBotonArriba>();
  e.removeAll<objBotonDerecha>();
  e.removeAll<objTiempoDespegar>();
  e.removeAll<objNoDespega>();
}

void objDespegarPaseNivel::onTimer(int n) {
  if (n == 0) win();
}

// The field scrolls on through the fly-off and stops only here; a scene without a background layer
// skips that step.
void objDespegarPaseNivel::win() {
  rt::Engine& e = engine();
  playSound("soundSantaHohoho");
  levels::placeWithImage<objAviso>(e, kMessageX, kMessageY, ganaste, take_off::kPanelDepth);
  levels::dimScreen(e, take_off::kDimDepth);
  winStoryLevel(*this, take_off::kStoryLevel);
  e.create<objPromoTienda>(0, 0);
  levels::placeAt<objReiniciar>(e, kRetryX, kButtonsY, take_off::kPanelButtonDepth);
  levels::placeAt<objSiguiente>(e, kNextX, kButtonsY, take_off::kPanelButtonDepth);
  if (rt::Layer* field = e.background()) field->hspeed = 0;
  e.removeAll<objDuendeCaminante>();
  e.removeAll<objCreador>();
  destroy();
}

void objDespegarPaseNivel::describe(rt::FieldSink& sink) const {
  sink.text("ganaste", ganaste);
}

}  // namespace nevoria
