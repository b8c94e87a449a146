#pragma once
// objRegalosCarrera: a gift on the track (the races and the Xtreme run). It
// flies left at 17 px per frame, its depth -y where it was made, and does
// nothing else: its spawner gives it its look and size, and the sleigh
// that takes it removes it. Like a snowball it goes away once far past the
// scene's left edge.

#include "core/game_object.hpp"

namespace nevoria {

class objRegalosCarrera : public GameObject {
  NV_CLASS(objRegalosCarrera, GameObject)
 public:
  /// Frame r of the image is look r (0 to 2).
  static constexpr const char* kImage = "sprRegalosCarrera";
  static constexpr double kSpeed = 17;
  static constexpr double kGoneX = -400;

  objRegalosCarrera() {
    setImage(kImage);
    setImageSpeed(0);
  }
  void onCreate() override {
    setDepth(-y());
    setHspeed(-kSpeed);
  }
  void onStep() override {
    if (x() < kGoneX) destroy();
  }
};

}  // namespace nevoria
