#pragma once
// objMuestraResultadosCarrera: the cup's results, after the last race. On
// creation it adds the three totals to the runtime's high-score table (the
// player as "Tu" / "You", then the reindeer elf, then the sleigh elf),
// plays the fanfare alone and asks for an interstitial. It draws, on the
// overlay, a dark panel with the cup and the table's first three lines,
// "1. Name  ... 28", on the cup's board, under the cup's name on a ribbon,
// and under the lines a podium with the three racers on their steps.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objMuestraResultadosCarrera : public GameObject {
  NV_CLASS(objMuestraResultadosCarrera, GameObject)
 public:
  static constexpr const char* kPlayer[] = {"Tu", "You"};
  static constexpr const char* kPanel = "bNegro";
  static constexpr double kPanelX = 300, kPanelY = 30, kPanelW = 300, kPanelH = 250;
  /// The cup's board on the panel: a laurel round the cup, a gold, silver
  /// and bronze plate behind the lines.
  static constexpr const char* kBoard = "sprMarcoResultados";
  /// The heading: the cup's name (art, in each language) on a ribbon that
  /// stands on the board's top edge.
  static constexpr const char* kRibbon[] = {"sprCintaCopa", "sprCintaCopa_en"};
  static constexpr double kRibbonX = 450, kRibbonY = 30;
  /// The hub's podium, smaller, on the board under the lines; each racer
  /// (its picture as it stands on the track, still) on its step.
  static constexpr const char* kPodium = "sprPodioCopa";
  static constexpr double kPodiumX = 450, kPodiumY = 240, kPodiumXScale = 0.75, kPodiumYScale = 0.6;
  struct Step {
    double x, top;
  };
  static constexpr Step kSteps[] = {{450, 240}, {348.75, 246}, {551.25, 249.6}};
  static constexpr double kRacerScale = 0.2;
  /// The share of a racer's picture below its origin that reaches its feet.
  static constexpr double kFeetShare = 0.8;
  static constexpr const char* kCup = "sprSantaCup";
  static constexpr double kCupX = 450, kCupY = 70;
  static constexpr double kLineX = 320, kFirstLineY = 120, kLineStep = 30;
  static constexpr int kLines = 3;
  static constexpr const char* kFont = "fWinter";
  static constexpr const char* kFanfare = "soundFinal";

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;

  /// Line `rank` (from 1) of the table as drawn.
  [[nodiscard]] std::string line(int rank) const;

 private:
  void drawPodium(rt::Painter& p) const;
  std::string ribbon_;
  std::string player_;
};

}  // namespace nevoria
