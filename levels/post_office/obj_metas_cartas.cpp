/*
 * Ends the play by whichever comes first: onTimer() bringing `tiempo` to 0, or onStep() finding
 * enough in `cartasEntregadas`, a count that other code raises. lose() and win() both place their
 * panel from the view corner kept in posx and posy, then hand over to endOfPlay(), which removes
 * the play objects and this one.
 */
#include "levels/post_office/obj_metas_cartas.hpp"

#include "core/words.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/level_panels.hpp"
#include "frontend/level_frame/obj_aviso.hpp"
#include "frontend/level_frame/obj_pantalla_negra.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_siguiente.hpp"
#include "frontend/level_frame/story_progress.hpp"
#include "levels/post_office/obj_creador_trafico.hpp"
#include "levels/post_office/obj_duende_cartas.hpp"
#include "levels/post_office/obj_iniciador_cartas.hpp"
#include "levels/post_office/obj_santa_accidente_cartas.hpp"
#include "levels/post_office/obj_trafico.hpp"
#include "levels/post_office/post_office_look.hpp"
#include "racing/obj_creador_bolas.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr Words kLoaded{"Cartas en trineo", "Letters in sleigh"};
constexpr Words kDelivered{"Cartas entregadas", "Delivered letters"};
constexpr Words kTime{"Tiempo", "Time"};
}  // namespace

void objMetasCartas::onCreate() {
  tiempo = kSeconds;
  cartasEntregadas = 0;
  noteView();
  loadedLabel_ = pick(kLoaded.es, kLoaded.en);
  deliveredLabel_ = pick(kDelivered.es, kDelivered.en);
  timeLabel_ = pick(kTime.es, kTime.en);
  ganar_ = levels::languageImage(*this, levels::kWinImages);
  perder_ = levels::languageImage(*this, levels::kTimeUpImages);
}

void objMetasCartas::noteView() {
  posx = engine().viewX();
  posy = engine().viewY();
}

void objMetasCartas::onStep() {
  noteView();
  // An equality, so the count has to land on 3 exactly, as it does in steps of one; a jump from 2
  // to 4 would pass the win by.
  if (cartasEntregadas == kLoadsToWin) win();
}

void objMetasCartas::onTimer(int n) {
  if (n != kClockTimer) return;
  tiempo -= 1;
  // Each tick sets the next, so 100 ticks take `tiempo` from 100 to 0. The last one sets the timer
  // too, but lose() then destroys this object.
  setTimer(kClockTimer, rt::kFramesPerSecond);
  if (tiempo == 0) lose();
}

void objMetasCartas::win() {
  rt::Engine& e = engine();
  playSound("soundSantaHohoho");
  e.create<objPantallaNegra>(posx, posy)->setDepth(kWinDimDepth);
  // With the view's corner at 1105, 0 the panel stands at 1545, 120 and the buttons at 1500 and
  // 1630, 220. The lower depth is in front, so -8 keeps them over the dimming at -5.
  levels::placeWithImage<objAviso>(e, posx + kWinPanelDx, posy + kWinPanelDy, ganar_, kWinDepth);
  winStoryLevel(*this, post::kStoryLevel);
  levels::placeAt<objReiniciar>(e, posx + kWinRetryDx, posy + kWinButtonsDy, kWinDepth);
  levels::placeAt<objSiguiente>(e, posx + kWinNextDx, posy + kWinButtonsDy, kWinDepth);
  endOfPlay();
}

void objMetasCartas::lose() {
  rt::Engine& e = engine();
  // Called from the timer, ahead of this frame's onStep(), so the corner is noted afresh; win()
  // follows noteView() directly and needs no second call.
  noteView();
  levels::placeWithImage<objAviso>(e, posx + kLosePanelDx, posy + kLosePanelDy, perder_, kLoseDepth);
  e.create<objPantallaNegra>(posx, posy)->setDepth(kLoseDimDepth);
  levels::placeAt<objReiniciar>(e, posx + kLoseRetryDx, posy + kLoseRetryDy, kLoseDepth);
  endOfPlay();
}

// Snowballs already flying go on.
void objMetasCartas::endOfPlay() {
  // The panel, its dimming and its buttons are not among the classes removed, so they outlast the
  // play.
  rt::Engine& e = engine();
  e.removeAll<objIniciadorCartas>();
  e.removeAll<objDuendeCartas>();
  e.removeAll<objSantaAccidenteCartas>();
  e.removeAll<objAreaControl>();
  e.removeAll<objTrafico>();
  e.removeAll<objCreadorTrafico>();
  e.removeAll<objCreadorBolas>();
  destroy();
}

void objMetasCartas::onDrawOverlay(rt::Painter& p) const {
  // Looked up at each draw instead of being kept, so no pointer outlives the elf; without one the
  // load reads 0.
  const objDuendeCartas* elf = engine().first<objDuendeCartas>();
  p.stretched(kBand, 0, kBandX, kBandY, kBandW, kBandH);
  p.image(kLetterIcon, 0, kIconX, kIconY);
  p.text(kLoadedLabelX, kTextY, loadedLabel_, kFont);
  p.number(kLoadedX, kTextY, elf != nullptr ? elf->cartasCargadas : 0, kFont);
  p.text(kDeliveredLabelX, kTextY, deliveredLabel_, kFont);
  p.number(kDeliveredX, kTextY, cartasEntregadas, kFont);
  // Fixed text that does not follow kLoadsToWin: change the two together.
  p.text(kOutOfX, kTextY, kOutOf, kFont);
  p.text(kTimeLabelX, kTextY, timeLabel_, kFont);
  p.number(kTimeX, kTextY, tiempo, kFont);
}

void objMetasCartas::describe(rt::FieldSink& sink) const {
  sink.number("tiempo", tiempo);
  sink.number("cartasEntregadas", cartasEntregadas);
  sink.number("posx", posx);
  sink.number("posy", posy);
  sink.text("ganar", ganar_);
  sink.text("perder", perder_);
}

}  // namespace nevoria
