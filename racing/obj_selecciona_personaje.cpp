/*
 * Opens a new cup and shows the choice of racer. Creation resets the scores, lays out a button for
 * each listed character and marks the one whose skin is in use; marking places the selection bar
 * and changes this object's own image, which drawing then shows over the podium. Creation and
 * drawing number their places in the same way, so buttons and faint pictures share one grid.
 */
#include "racing/obj_selecciona_personaje.hpp"

#include "core/game_state.hpp"
#include "racing/obj_select_personaje.hpp"
#include "runtime/fields.hpp"
#include "runtime/number_text.hpp"

namespace nevoria {

// The high-score table is emptied along with the totals because the results screen adds to it at
// the end of the cup, and entries left from an earlier cup would still be there.
void objSeleccionaPersonaje::startCup() {
  rt::Engine& e = engine();
  GameState& s = state();
  e.highScores().clear();
  s.mispuntos = 0;
  s.puntosDuendeEnReno = 0;
  s.puntosDuendeCarreras = 0;
  s.nombreduendeEnReno = kReindeerElfNames[static_cast<std::size_t>(e.random().range(0, 2))];
  s.nombreduendeCarreras = kSleighElfNames[static_cast<std::size_t>(e.random().range(0, 2))];
}

void objSeleccionaPersonaje::onCreate() {
  startCup();
  setDepth(kDepth);
  setScale(kPreviewScale);
  text_selecciona = pick(kHeading[0], kHeading[1]);

  rt::Engine& e = engine();
  GameState& s = state();
  objSelectPersonaje* inUse = nullptr;
  objSelectPersonaje* santa = nullptr;
  int j = 0;
  for (const race::Character& c : race::kCharacters) {
    if (!race::listed(c, s)) continue;
    // Columns count from 1 and start again in the second row: j = 0 and j = kPerRow both give x =
    // kColumnStep.
    const double x = kColumnStep * (j < kPerRow ? j + 1 : j - kPerRow + 1);
    const double y = kRowY[j < kPerRow ? 0 : 1];
    auto* button = static_cast<objSelectPersonaje*>(e.create(c.className, x, y));
    // Counted even when creation fails, so the places used equal the number of listed characters,
    // which is where onDraw starts its faint pictures.
    ++j;
    if (button == nullptr) continue;
    if (santa == nullptr) santa = button;
    if (s.TrineoCarreras == c.skin) inUse = button;
  }
  if (inUse == nullptr && santa != nullptr) {
    // A skin the player may not race with here: Santa's, for this run only.
    e.log().line("cup: racing skin " + rt::formatNumber(s.TrineoCarreras) +
                 " has no character here; Santa races");
    inUse = santa;
    s.TrineoCarreras = santa->character().skin;
  }
  if (inUse != nullptr) mark(*inUse);
}

void objSeleccionaPersonaje::mark(const objSelectPersonaje& button) {
  const race::Character& c = button.character();
  poscicionx = button.x() + c.barDx;
  posciciony = button.y() + c.barDy;
  setImage(c.image);
}

void objSeleccionaPersonaje::onDraw(rt::Painter& p) const {
  p.stretched(kPanel, 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.image(kBoard, 0, kPanelX, kPanelY);
  p.text(kHeadingX, kHeadingY, text_selecciona, kFont, rt::kWhite);
  p.image(kPodium, 0, x(), y() + kPodiumDrop);
  // The places the listed characters leave free show, faintly, the
  // characters the store still has (in the table's order): the panel is
  // never one racer in an empty frame.
  const GameState& st = state();
  int listed = 0;
  for (const race::Character& c : race::kCharacters) listed += race::listed(c, st) ? 1 : 0;
  // The first free place: with two characters listed, places 0 and 1 belong to buttons and the
  // faint pictures run from 2 until both rows are full.
  int slot = listed;
  for (const race::Character& c : race::kCharacters) {
    if (race::listed(c, st) || slot >= 2 * kPerRow) continue;
    const double sx = kColumnStep * (slot < kPerRow ? slot + 1 : slot - kPerRow + 1);
    const double sy = kRowY[slot < kPerRow ? 0 : 1];
    p.image(c.image, 0, sx, sy, c.scale, c.scale, kLockedAlpha);
    ++slot;
  }
  p.self();
  p.stretched(kBar, 0, poscicionx, posciciony, kBarW, kBarH);
}

void objSeleccionaPersonaje::describe(rt::FieldSink& sink) const {
  sink.text("text_selecciona", text_selecciona);
  sink.number("poscicionx", poscicionx);
  sink.number("posciciony", posciciony);
}

}  // namespace nevoria
