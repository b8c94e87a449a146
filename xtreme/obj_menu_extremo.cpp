/*
 * Keeps the run's score as a count that a self-renewing timer feeds and that the sleigh raises by
 * writing to Score directly. The gift count is not held here: drawing reads it afresh from the
 * sleigh. The words are picked once, at creation.
 */
#include "xtreme/obj_menu_extremo.hpp"

#include "core/game_state.hpp"
#include "core/words.hpp"
#include "runtime/fields.hpp"
#include "xtreme/obj_trineo_santa_extremo.hpp"

namespace nevoria {

namespace {
constexpr Words kScoreWord{"Puntos", "Score"};
constexpr Words kGiftsWord{"Regalos", "Gifts"};
}  // namespace

void objMenuExtremo::onCreate() {
  text_ = pick(kScoreWord.es, kScoreWord.en);
  textRegalos_ = pick(kGiftsWord.es, kGiftsWord.en);
  state().score = 0;
  Score = 0;
  setTimer(kPointTimer, kFirstPoint);
}

void objMenuExtremo::onTimer(int n) {
  if (n != kPointTimer) return;
  Score += 1;
  // Each firing sets the next, so points fall at frames 1, 6, 11; without this the count would
  // stop after one.
  setTimer(kPointTimer, kPointEvery);
}

void objMenuExtremo::onDrawOverlay(rt::Painter& p) const {
  const objTrineoSantaExtremo* sleigh = engine().first<objTrineoSantaExtremo>();
  p.image(kGiftIcon, 0, kIconX, kIconY);
  p.text(kGiftsLabelX, kTextY, textRegalos_, kFont);
  p.number(kGiftsX, kTextY, sleigh != nullptr ? sleigh->regalos : 0, kFont);
  p.text(kScoreLabelX, kTextY, text_, kFont);
  p.number(kScoreX, kTextY, Score, kFont);
}

void objMenuExtremo::describe(rt::FieldSink& sink) const {
  sink.number("Score", Score);
  sink.text("text", text_);
  sink.text("text_regalos", textRegalos_);
}

}  // namespace nevoria
