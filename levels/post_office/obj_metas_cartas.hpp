#pragma once
// objMetasCartas: the post office's clock, referee and score line. The
// clock stands at 100 until the talk with Santa ends, then counts a second
// at a time; at 0 the level is lost. Three loads delivered win. Its timer
// runs before the frame's other work, so a last second that runs out in the
// frame of the third delivery loses. The end panels stand at the view's
// corner, which it notes every frame.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objMetasCartas : public GameObject {
  NV_CLASS(objMetasCartas, GameObject)
 public:
  static constexpr double kSeconds = 100;
  static constexpr double kLoadsToWin = 3;
  // The end panels, from the view's corner.
  static constexpr double kWinPanelDx = 440, kWinPanelDy = 120;
  static constexpr double kWinRetryDx = 395, kWinNextDx = 525, kWinButtonsDy = 220;
  static constexpr double kWinDimDepth = -5, kWinDepth = -8;
  static constexpr double kLosePanelDx = 450, kLosePanelDy = 160;
  static constexpr double kLoseRetryDx = 410, kLoseRetryDy = 250;
  static constexpr double kLoseDimDepth = -1, kLoseDepth = -10;
  // The score line, on the screen.
  static constexpr const char* kFont = "fWinter";
  static constexpr const char* kLetterIcon = "sprLetter";
  static constexpr double kIconX = 430, kIconY = 28, kTextY = 13;
  static constexpr double kLoadedLabelX = 460, kLoadedX = 565;
  static constexpr double kDeliveredLabelX = 598, kDeliveredX = 717, kOutOfX = 730;
  static constexpr const char* kOutOf = "/ 3";
  static constexpr double kTimeLabelX = 778, kTimeX = 830;
  /// The band behind the line, so it reads over the roofs and the sky.
  static constexpr const char* kBand = "sprEstatusBar";
  static constexpr double kBandX = 400, kBandY = 9, kBandW = 486, kBandH = 34;

  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  /// The talk with Santa is over: the first second starts.
  void startClock() { setTimer(kClockTimer, rt::kFramesPerSecond); }

  double tiempo = kSeconds;
  double cartasEntregadas = 0;
  double posx = 0;
  double posy = 0;

 private:
  static constexpr int kClockTimer = 0;
  void noteView();
  void win();
  void lose();
  void endOfPlay();

  std::string loadedLabel_, deliveredLabel_, timeLabel_;
  std::string ganar_, perder_;
};

}  // namespace nevoria
