/*
 * Ranks the cup totals from the game state through the engine's high-score table and draws the
 * ranking. The table is filled once, on creation; each overlay draw reads it again by rank, for
 * the text lines and the podium alike, so both show the same order. The podium finds its racers by
 * comparing names, which is why the player's label is kept after it is added.
 */
#include "racing/obj_muestra_resultados_carrera.hpp"

#include <array>

#include "core/game_state.hpp"
#include "frontend/joystick/obj_area_control.hpp"
#include "racing/obj_duende_corredor.hpp"
#include "racing/obj_santa_carreras.hpp"
#include "runtime/manifest.hpp"
#include "runtime/number_text.hpp"
#include "store/ads/obj_intersticial.hpp"

namespace nevoria {

void objMuestraResultadosCarrera::onCreate() {
  GameState& s = state();
  ribbon_ = pick(kRibbon[0], kRibbon[1]);
  objAreaControl::hideAll(engine());
  player_ = pick(kPlayer[0], kPlayer[1]);
  rt::HighScores& table = engine().highScores();
  table.add(player_, s.mispuntos);
  table.add(s.nombreduendeEnReno, s.puntosDuendeEnReno);
  table.add(s.nombreduendeCarreras, s.puntosDuendeCarreras);
  // The other sounds are stopped before the fanfare starts; in the opposite order the fanfare
  // would be cut off with them.
  if (s.SOUND == 1) {
    stopAllSounds();
    playSound(kFanfare);
  }
  engine().create<objIntersticial>(0, 0);
}

std::string objMuestraResultadosCarrera::line(int rank) const {
  const rt::HighScores& table = engine().highScores();
  return std::to_string(rank) + ". " + table.name(rank) + "  ... " + rt::drawnNumber(table.value(rank));
}

// Each rank's name is matched to the first racer of that name not yet on a
// step (the player's label, then the two elves), so equal names still put
// every racer on one step.
void objMuestraResultadosCarrera::drawPodium(rt::Painter& p) const {
  p.image(kPodium, 0, kPodiumX, kPodiumY, kPodiumXScale, kPodiumYScale);
  const rt::Engine& e = engine();
  const GameState& s = state();
  const std::array<const rt::Instance*, 3> racers = {e.first<objSantaCarreras>(), e.first<objDuendeEnReno>(),
                                                     e.first<objTrineoDuendeCarreras>()};
  const std::array<const std::string*, 3> names = {&player_, &s.nombreduendeEnReno, &s.nombreduendeCarreras};
  std::array<bool, 3> placed{};
  for (int rank = 1; rank <= kLines; ++rank) {
    for (std::size_t i = 0; i < racers.size(); ++i) {
      if (placed[i] || *names[i] != e.highScores().name(rank)) continue;
      // Set before the picture is looked up, so a racer without one still uses up its rank and
      // that step stays empty.
      placed[i] = true;
      const rt::ImageInfo* look = racers[i] != nullptr ? racers[i]->image() : nullptr;
      if (look == nullptr) break;
      const Step& step = kSteps[rank - 1];
      // Lifts the picture so that the feet, not the origin, meet the step: one 200 px high with
      // its origin at 100 gives (200 - 100) * 0.8 * 0.2 = 16 px above the step's top.
      const double feet = (look->height - look->originY) * kFeetShare * kRacerScale;
      p.image(look->name, 0, step.x, step.top - feet, kRacerScale, kRacerScale);
      break;
    }
  }
}

// Later pieces cover earlier ones, so the panel goes first and the ribbon last.
void objMuestraResultadosCarrera::onDrawOverlay(rt::Painter& p) const {
  p.stretched(kPanel, 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.image(kBoard, 0, kPanelX, kPanelY);
  p.image(kCup, 0, kCupX, kCupY);
  for (int rank = 1; rank <= kLines; ++rank) {
    p.text(kLineX, kFirstLineY + kLineStep * (rank - 1), line(rank), kFont, rt::kWhite);
  }
  drawPodium(p);
  p.image(ribbon_, 0, kRibbonX, kRibbonY);
}

}  // namespace nevoria
