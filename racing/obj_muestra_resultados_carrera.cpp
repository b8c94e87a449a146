#include "racing/obj_muestra_resultados_carrera.hpp"

#include "core/game_state.hpp"
#include "runtime/number_text.hpp"
#include "store/ads/obj_intersticial.hpp"

namespace nevoria {

void objMuestraResultadosCarrera::onCreate() {
  GameState& s = state();
  heading_ = pick(kHeading[0], kHeading[1]);
  rt::HighScores& table = engine().highScores();
  table.add(pick(kPlayer[0], kPlayer[1]), s.mispuntos);
  table.add(s.nombreduendeEnReno, s.puntosDuendeEnReno);
  table.add(s.nombreduendeCarreras, s.puntosDuendeCarreras);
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

void objMuestraResultadosCarrera::onDrawOverlay(rt::Painter& p) const {
  p.stretched(kPanel, 0, kPanelX, kPanelY, kPanelW, kPanelH);
  p.image(kBoard, 0, kPanelX, kPanelY);
  p.image(kCup, 0, kCupX, kCupY);
  for (int rank = 1; rank <= kLines; ++rank) {
    p.text(kLineX, kFirstLineY + kLineStep * (rank - 1), line(rank), kFont, rt::kWhite);
  }
  p.image(kRibbon, 0, kHeadingX, kHeadingY);
  p.text(kHeadingX, kHeadingY, heading_, kHeadingFont, rt::kWhite, rt::Align::Centre);
}

}  // namespace nevoria
