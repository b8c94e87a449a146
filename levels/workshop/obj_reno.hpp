#pragma once
// objReno: a walking reindeer, a decoration of the workshop (and of the
// take-off). It walks right at 6 pixels a frame for 61 frames, then left
// at 6 for 60, and so on: each 121-frame round ends 6 pixels further right
// than it began. It starts one frame after its creation.

#include "core/game_object.hpp"

namespace nevoria {

class objReno : public GameObject {
  NV_CLASS(objReno, GameObject)
 public:
  static constexpr double kSpeed = 6;
  static constexpr double kRightFrames = 61;
  static constexpr double kLeftFrames = 60;
  static constexpr const char* kRightImage = "sprRenoRight";
  static constexpr const char* kLeftImage = "sprRenoLeft";
  static constexpr double kRightAnimation = 1;
  static constexpr double kLeftAnimation = 3;

  objReno() { setImage(kRightImage); }
  void onCreate() override { setTimer(0, 1); }
  void onTimer(int n) override;
};

}  // namespace nevoria
