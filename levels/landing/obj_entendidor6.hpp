#pragma once
// objEntendidor6: the OK button of the landing's instructions. A tap clicks,
// sets the background rushing left at 25 px a frame, takes the panel, the
// dimming screen and itself away and starts play: the elf running beside
// the runway, the Down and Right buttons, the clock, the snowfall, the
// sleigh flying in, and a tapping-finger hint.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendidor6 : public GameObject {
  NV_CLASS(objEntendidor6, GameObject)
 public:
  static constexpr double kRush = 25;
  static constexpr double kAnimation = 1;
  static constexpr double kElfX = 25, kElfY = 245, kElfScale = 0.8;
  static constexpr const char* kElfRunning = "sprDuendeCorriendo";
  static constexpr double kDownX = 727, kDownY = 247;
  static constexpr double kRightX = 831, kRightY = 116;
  static constexpr double kSleighX = -180, kSleighY = 100, kSleighScale = 0.7;
  static constexpr double kHintX = 650, kHintY = 140;
  static constexpr const char* kHintImage = "sprtap_tap";

  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
