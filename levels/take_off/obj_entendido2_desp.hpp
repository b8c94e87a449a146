#pragma once
// objEntendido2Desp: the OK button of the take-off's instructions. A tap
// clicks, takes the panel, the dimming screen and itself away and starts
// play: the reindeer and the elf beside the sleigh, the Up and Right
// buttons, the clock, the snowfall and the sleigh.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendido2Desp : public GameObject {
  NV_CLASS(objEntendido2Desp, GameObject)
 public:
  static constexpr double kReindeerX = 400, kReindeerY = 413, kReindeerScale = 1.3;
  static constexpr double kElfX = 25, kElfY = 245, kElfScale = 0.8;
  static constexpr double kUpX = 735, kUpY = 146;
  static constexpr double kRightX = 831, kRightY = 270;
  static constexpr double kSleighX = 203, kSleighY = 343, kSleighScale = 0.7;

  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
