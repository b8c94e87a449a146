/*
 * Keeps the tally of one delivery and turns it into a single ending. The clock is its own timer,
 * the deliveries come in through the shared score, and the sleigh lowers regalosRestantes from
 * outside at each drop. A step compares the three and calls win() or lose(); both run endPlay(),
 * put up their panels and finish with clearPlay(), which removes this object too.
 */
#include "levels/gift_delivery/obj_menu3.hpp"

#include "core/game_state.hpp"
#include "core/words.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_promo_tienda.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/gift_delivery/delivery_look.hpp"
#include "levels/gift_delivery/obj_creador_casas.hpp"
#include "levels/gift_delivery/obj_tecla_base.hpp"
#include "levels/gift_delivery/obj_trineo_santa.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"
#include "store/ads/obj_intersticial.hpp"
#include "xtreme/obj_casa_base.hpp"

namespace nevoria {

namespace {
// The delivered word ends in two spaces: the count follows it directly.
constexpr Words kDelivered{"Entregados  ", "Delivered  "};
constexpr Words kLeft{"Restantes", "Left"};
constexpr Words kTime{"Tiempo", "Time"};
}  // namespace

void objMenu3::onCreate() {
  // The score lives in the shared state, so it is cleared here; a leftover 12 would win on the
  // first step.
  state().score = 0;
  Tiempo = kClockSteps;
  // The first step down comes after 1 frame and the others 15 apart, so the clock goes from 50 to
  // 0 in 1 + 49 × 15 = 736 frames.
  setTimer(kClockTimer, 1);
  regalosRestantes = kGifts;
  textEntregados_ = pick(kDelivered.es, kDelivered.en);
  textRestantes_ = pick(kLeft.es, kLeft.en);
  textTiempo_ = pick(kTime.es, kTime.en);
  ganar_ = levels::languageImage(*this, levels::kWinImages);
  seacabo_ = levels::languageImage(*this, levels::kTimeUpImages);
  noregalos_ = levels::languageImage(*this, delivery::kNoGiftsLeft);
}

void objMenu3::onTimer(int n) {
  if (n != kClockTimer) return;
  Tiempo -= 1;
  setTimer(kClockTimer, kFramesPerStep);
}

void objMenu3::onStep() {
  if (state().score == kDeliveriesToWin) {
    win();
  } else if (regalosRestantes == 0) {
    // The count falls when a gift is dropped, not when it lands, so the twentieth drop can lose
    // here while that gift is still falling, unless the score is already 12.
    lose(noregalos_);
  } else if (Tiempo == 0) {
    lose(seacabo_);
  }
}

void objMenu3::endPlay() {
  rt::Engine& e = engine();
  for (objCasaBase* house : e.all<objCasaBase>()) house->stop();
  e.removeAll<objCreadorCasas>();
  levels::dimScreen(e, delivery::kDimDepth);
}

void objMenu3::clearPlay() {
  rt::Engine& e = engine();
  e.removeAll<objBEnter>();
  e.removeAll<objCreadorBolas>();
  e.removeAll<objTrineoSanta>();
  delivery::setBackgroundScroll(e, 0);
  destroy();
}

void objMenu3::win() {
  rt::Engine& e = engine();
  endPlay();
  levels::placeWithImage<objAviso>(e, kWinPanelX, kWinPanelY, ganar_, delivery::kPanelDepth);
  // The scene's name decides the level: rEntregarRegalos2 gives 9, and a scene outside the table
  // gives 0, which records no progress.
  const int level = delivery::storyLevelOf(e.scene().name);
  if (level > 0) winStoryLevel(*this, level);
  e.create<objPromoTienda>(0, 0);
  levels::placeAt<objReiniciar>(e, kRetryX, kWinButtonsY, delivery::kButtonDepth);
  levels::placeAt<objSiguiente>(e, kNextX, kWinButtonsY, delivery::kButtonDepth);
  e.create<objIntersticial>(0, 0);
  clearPlay();
}

void objMenu3::lose(const std::string& message) {
  rt::Engine& e = engine();
  endPlay();
  levels::placeWithImage<objAviso>(e, kLosePanelX, kLosePanelY, message, delivery::kPanelDepth);
  levels::placeAt<objReiniciar>(e, kLoseRetryX, kLoseRetryY, delivery::kButtonDepth);
  clearPlay();
}

void objMenu3::onDrawOverlay(rt::Painter& p) const {
  p.image(kGiftIcon, 0, kGiftIconX, kGiftIconY);
  // The count is joined to its word, so it moves with the word's width in each language; the other
  // two numbers have fixed places.
  p.text(kDeliveredX, kTextY, textEntregados_ + rt::drawnNumber(state().score), kFont);
  p.text(kLeftLabelX, kTextY, textRestantes_, kFont);
  p.number(kLeftX, kTextY, regalosRestantes, kFont);
  p.image(kClockIcon, 0, kClockIconX, kClockIconY);
  p.text(kClockLabelX, kTextY, textTiempo_, kFont);
  p.number(kClockX, kTextY, Tiempo, kFont);
}

void objMenu3::describe(rt::FieldSink& sink) const {
  sink.number("Tiempo", Tiempo);
  sink.number("regalosRestantes", regalosRestantes);
  sink.text("text_entregados", textEntregados_);
  sink.text("text_restantes", textRestantes_);
  sink.text("text_tiempo", textTiempo_);
  sink.text("ganar", ganar_);
  sink.text("seacabo", seacabo_);
  sink.text("noregalos", noregalos_);
}

}  // namespace nevoria
