#pragma once
// objEntendido3: the OK of the gift delivery's instructions. Its tap clicks,
// closes the instructions, sets the background flying, makes the house and
// snowball spawners, the sleigh (flying in from the left) and the stick,
// wakes the keys and the controller, and removes itself.
//
// The stick's usual centre, (110, 370), lies on the arrow keys (75–300 ×
// 300–450): a thumb on the stick would press the left, up or down arrow.
// Here the stick stands just above them, its reach (54 up and down) clear
// of the keys and inside the part of the screen it listens to.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendido3 : public GameObject {
  NV_CLASS(objEntendido3, GameObject)
 public:
  static constexpr double kSnowballsX = 900;
  static constexpr double kSleighX = -180, kSleighY = 95, kSleighScale = 0.7;
  static constexpr double kStickX = 110, kStickY = 226;

  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
