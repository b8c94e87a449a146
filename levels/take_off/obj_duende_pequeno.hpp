#pragma once
// objDuendePequeno: a late walking elf, placed by a scene. 360 frames after
// its creation it sends an elf (objDuende) walking in from the left edge and
// makes every walking elf of the scene a little smaller; once only.

#include "core/game_object.hpp"

namespace nevoria {

class objDuendePequeno : public GameObject {
  NV_CLASS(objDuendePequeno, GameObject)
 public:
  static constexpr double kDelay = 360;
  static constexpr double kElfX = -35, kElfY = 125;
  static constexpr double kElfScale = 0.7;

  void onCreate() override { setTimer(0, kDelay); }
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
};

}  // namespace nevoria
