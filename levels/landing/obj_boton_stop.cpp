/*
 * Turns taps on Stop into braking and, once the background no longer runs left, into the story's
 * final win. The sleigh and the background slow separately, and only the background's speed
 * decides when the level ends. The win then halts both, puts up the panel and its buttons, and
 * removes the objects that could still act on play.
 */
#include "levels/landing/obj_boton_stop.hpp"

#include <algorithm>

#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/landing/landing_look.hpp"
#include "levels/landing/obj_exito_ganar.hpp"
#include "levels/landing/obj_tiempo_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"
#include "levels/village/obj_duende.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_intersticial.hpp"

namespace nevoria {

namespace {
constexpr double kRight = 0;
}  // namespace

void objBotonStop::onCreate() {
  ganaste = pick(kFinalWinEs, kFinalWinEn);
}

void objBotonStop::tapped() {
  rt::Engine& e = engine();
  playSound(landing::kButtonSound);
  if (auto* sleigh = e.first<objTrineoAterrizar>()) {
    // Braking never turns the sleigh round.
    sleigh->setMotion(kRight, std::max(0.0, sleigh->speed() - kBrake));
  }
  // Without a background a tap still brakes the sleigh but can't finish the level.
  rt::Layer* background = e.background();
  if (background == nullptr) return;
  background->hspeed += kBackgroundBrake;
  // The speed is negative while the background runs left. From -25, twelve taps leave -1 and the
  // thirteenth gives 1, hence a test for zero or more rather than equality.
  if (background->hspeed >= 0) finish();
}

void objBotonStop::finish() {
  rt::Engine& e = engine();
  const double vx = e.viewX(), vy = e.viewY();
  playSound("soundSantaFinal");
  auto* sleigh = e.first<objTrineoAterrizar>();
  if (sleigh != nullptr) {
    sleigh->showNormal(0);
    sleigh->setFrame(0);
  }
  if (rt::Layer* background = e.background()) background->hspeed = 0;
  // The sleigh may still be rolling here: from 12, thirteen taps of 0.5 leave 5.5, so it has to be
  // stopped outright.
  if (sleigh != nullptr) sleigh->stop();
  e.create<objIntersticial>(0, 0);
  auto* panel = levels::placeAt<objAviso>(e, vx + kPanelX, vy + kPanelY, landing::kFinalPanelDepth);
  levels::placeAt<objExitoGanar>(e, vx + kLeftStarX, vy + kStarsY, landing::kFinalPanelDepth);
  levels::placeAt<objExitoGanar>(e, vx + kRightStarX, vy + kStarsY, landing::kFinalPanelDepth);
  panel->setImage(ganaste);
  winStoryLevel(*this, landing::kStoryLevel);
  e.create<objPromoTienda>(0, 0);
  levels::placeAt<objSalir>(e, vx + kExitX, vy + kButtonsY, landing::kFinalButtonDepth);
  levels::placeAt<objReiniciar>(e, vx + kRetryX, vy + kButtonsY, landing::kFinalButtonDepth);
  playSound("soundFinal");
  stopSound(landing::kMusic);
  e.removeAll<objBotonStop>();
  e.removeAll<objDuendeCaminante>();
  // Removing the clock keeps the time-up panel from following a win.
  e.removeAll<objTiempoAterrizar>();
  destroy();
}

void objBotonStop::describe(rt::FieldSink& sink) const {
  sink.text("ganaste", ganaste);
}

}  // namespace nevoria
