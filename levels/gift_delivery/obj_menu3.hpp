#pragma once
// objMenu3: the gift delivery's controller and score line, placed by the
// scene. Its clock counts 50 steps of 15 frames from the OK; each frame it
// checks, first match only: twelve gifts delivered (GameState.score) win;
// no gift left loses; the clock at 0 loses. Every ending removes the
// controller itself, so only one can follow.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objMenu3 : public GameObject {
  NV_CLASS(objMenu3, GameObject)
 public:
  static constexpr double kClockSteps = 50;
  static constexpr double kFramesPerStep = 15;
  static constexpr double kGifts = 20;
  static constexpr double kDeliveriesToWin = 12;
  // The end panels.
  static constexpr double kWinPanelX = 440, kWinPanelY = 120;
  static constexpr double kRetryX = 400, kNextX = 520, kWinButtonsY = 220;
  static constexpr double kLosePanelX = 480, kLosePanelY = 160;
  static constexpr double kLoseRetryX = 450, kLoseRetryY = 250;
  // The score line, on the overlay.
  static constexpr const char* kFont = "fWinter";
  static constexpr const char* kGiftIcon = "spMarcadorRegalos";
  static constexpr const char* kClockIcon = "sprRelojMarcador";
  static constexpr double kGiftIconX = 572, kGiftIconY = 27;
  static constexpr double kDeliveredX = 590, kLeftLabelX = 690, kLeftX = 753;
  static constexpr double kClockIconX = 798, kClockIconY = 28;
  static constexpr double kClockLabelX = 815, kClockX = 865, kTextY = 18;

  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  double Tiempo = kClockSteps;
  double regalosRestantes = kGifts;

 private:
  static constexpr int kClockTimer = 0;
  void win();
  void lose(const std::string& message);
  /// What every ending does first: the houses stand still, no more come,
  /// and the dimming screen goes up.
  void endPlay();
  /// What every ending does last: the drop key, the controller, the
  /// sleighs and the snowball spawner go, and the background stops.
  void clearPlay();

  std::string textEntregados_, textRestantes_, textTiempo_;
  std::string ganar_, seacabo_, noregalos_;
};

}  // namespace nevoria
