/*
 * Settles a finished run at the moment of creation: the score is copied from the score line,
 * compared with the stored best, and then up to two random draws choose the extras. From then on
 * it only draws what onCreate fixed, apart from the best score, which is read from the game state
 * each time. gotienda_ carries the promotion's draw to both drawing passes, so board, strip and
 * words show together.
 */
#include "xtreme/obj_puntaje_final.hpp"

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "core/words.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "frontend/level_frame/obj_reiniciar.hpp"
#include "frontend/level_frame/obj_salir.hpp"
#include "frontend/title/obj_tienda.hpp"
#include "runtime/fields.hpp"
#include "store/ads/obj_intersticial.hpp"
#include "xtreme/obj_inicia_trineo_extremo.hpp"
#include "xtreme/obj_menu_extremo.hpp"

namespace nevoria {

namespace {
constexpr Words kYourScore{"Tu puntaje", "Your score"};
constexpr Words kYourBest{"Tu mejor puntaje", "Your best score"};
constexpr Words kPromo{"Consigue otros Trineos", "Get other Sleighs"};
}  // namespace

bool objPuntajeFinal::evenDraw() const {
  return engine().random().range(0, 1) == 1;
}

void objPuntajeFinal::onCreate() {
  setDepth(kDepth);
  rt::Engine& e = engine();
  objAreaControl::hideAll(e);
  // A crash in the run's first seconds: its opening title leaves with the play.
  for (objIniciaTrineoExtremo* start : e.all<objIniciaTrineoExtremo>()) start->setVisible(false);
  GameState& s = state();
  puntaje_ = pick(kYourScore.es, kYourScore.en);
  mejorPuntaje_ = pick(kYourBest.es, kYourBest.en);
  promoTienda_ = pick(kPromo.es, kPromo.en);

  const objMenuExtremo* display = e.first<objMenuExtremo>();
  Score = display != nullptr ? display->Score : 0;
  if (Score > s.MejorPuntaje) {
    // Both lines of the panel then show the new best: a run of 120 against a best of 100 draws 120
    // twice.
    s.MejorPuntaje = Score;
    save().puntos_trineo_extremo();
  }

  gotienda_ = 0;
  const bool lacksASleigh = s.TrineoSantaFrozen != 1 || s.TrineoSantaIce != 1;
  // A player with both sleighs skips the draw, as && stops early, so how many values are taken
  // from the engine's generator depends on what is owned.
  if (lacksASleigh && evenDraw()) {
    gotienda_ = 1;
    auto* store = e.create<objTienda>(kStoreX, kStoreY);
    store->setImage(pick(objTienda::kImageEs, objTienda::kImageEn));
    store->setScale(kStoreScale);
  }

  e.create<objSalir>(kExitX, kButtonsY);
  e.create<objReiniciar>(kRetryX, kButtonsY);
  // A fresh draw, independent of the promotion's: both, one or neither can come up.
  if (evenDraw()) e.create<objIntersticial>(0, 0);
}

void objPuntajeFinal::onDraw(rt::Painter& p) const {
  p.image(kBoard, 0, kBoardX, kBoardY);
  if (gotienda_ == 1) p.image(kPromoBoard, 0, kPromoBoardX, kPromoBoardY);
}

void objPuntajeFinal::onDrawOverlay(rt::Painter& p) const {
  p.text(kScoreLabelX, kScoreY, puntaje_, kFont);
  p.number(kScoreX, kScoreY, Score, kFont);
  p.text(kBestLabelX, kBestY, mejorPuntaje_, kFont);
  p.number(kBestX, kBestY, state().MejorPuntaje, kFont);
  if (gotienda_ != 1) return;
  p.stretched(kPromoStrip, 0, kStripX, kStripY, kStripW, kStripH);
  p.text(kPromoX, kPromoY, promoTienda_, kPromoFont);
}

void objPuntajeFinal::describe(rt::FieldSink& sink) const {
  sink.number("Score", Score);
  sink.text("puntaje", puntaje_);
  sink.text("mejorPuntaje", mejorPuntaje_);
  sink.text("promoTienda", promoTienda_);
  sink.number("gotienda", gotienda_);
}

}  // namespace nevoria
