/*
 * Sets the whole run up at its creation, with scroll, sleigh and banner, and afterwards only
 * counts down its title. The remaining count both decides whether the title is drawn and ends its
 * timer; the running flag is independent of it.
 */
#include "xtreme/obj_inicia_trineo_extremo.hpp"

#include "runtime/fields.hpp"
#include "store/ads/obj_banner.hpp"
#include "xtreme/obj_creador_obstaculos_trin_extr.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"
#include "xtreme/xtreme_scene.hpp"

namespace nevoria {

namespace {
constexpr const char* kTitleEs = "Trineo extremo";
constexpr const char* kTitleEn = "Xtreme sleigh";
}  // namespace

void objIniciaTrineoExtremo::onCreate() {
  rt::Engine& e = engine();
  jugando_ = 1;
  text_ = pick(kTitleEs, kTitleEn);
  duracion_ = kTitleSeconds;
  setTimer(kTitleTimer, 1);
  // The scroll starts at the difficulty only if the obstacle spawner already exists; otherwise it
  // starts at 0.
  const auto* pace = e.first<objCreadorObstaculosTrinExtr>();
  xtreme::setRunScroll(e, pace != nullptr ? -pace->dificultad() : 0);
  e.create<objTrineoSantaExtremo>(kSleighX, kSleighY)->setScale(kSleighScale);
  e.create<objBanner>(0, 0);
}

void objIniciaTrineoExtremo::onTimer(int n) {
  // The tick that reaches 0 still sets the timer once more; the next one returns here, which ends
  // the countdown and keeps it from going negative.
  if (n != kTitleTimer || duracion_ == 0) return;
  duracion_ -= 1;
  setTimer(kTitleTimer, rt::kFramesPerSecond);
}

void objIniciaTrineoExtremo::onDrawOverlay(rt::Painter& p) const {
  if (duracion_ > 0) p.text(kTitleX, kTitleY, text_, kTitleFont);
}

void objIniciaTrineoExtremo::describe(rt::FieldSink& sink) const {
  sink.number("jugando", jugando_);
  sink.text("text", text_);
  sink.number("duracion", duracion_);
}

}  // namespace nevoria
