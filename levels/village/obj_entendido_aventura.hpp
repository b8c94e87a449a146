#pragma once
// objEntendidoAventura: the OK button of the village's instructions. A tap
// clicks, takes the dimming screen and the starter (with its instructions)
// away and starts play: the elf traffic, the two-minute clock, the joystick
// and Santa at the top of the village. Then the button goes.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendidoAventura : public GameObject {
  NV_CLASS(objEntendidoAventura, GameObject)
 public:
  static constexpr double kSantaX = 301, kSantaY = 68, kSantaScale = 0.9;

  void onCreate() override;
  void onPress(int touch) override;
};

}  // namespace nevoria
