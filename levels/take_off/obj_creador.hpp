#pragma once
// objCreador: the snowfall of the take-off and the landing. It starts with
// three falling snowflakes; every 25 frames (the first time one frame after
// its creation) every flake jumps to a random spot of the scene and one more
// flake starts from the top; every 900 frames all the flakes go and the
// snowfall builds up again.

#include "core/game_object.hpp"

namespace nevoria {

class objCreador : public GameObject {
  NV_CLASS(objCreador, GameObject)
 public:
  static constexpr double kFirstFlakes[][2] = {{80, 0}, {300, 0}, {750, 0}};
  static constexpr double kNewFlakeX = 500, kNewFlakeY = 0;
  static constexpr double kFirstScatter = 1, kScatterEvery = 25, kClearEvery = 900;
  // Timers: 0 the flakes scatter, 1 they are cleared.
  static constexpr int kScatter = 0, kClear = 1;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
