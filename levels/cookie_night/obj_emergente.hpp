#pragma once
// objEmergente: the eat prompt of the eating phase; it shows its image for
// 30 frames, then removes itself.

#include "core/game_object.hpp"

namespace nevoria {

class objEmergente : public GameObject {
  NV_CLASS(objEmergente, GameObject)
 public:
  static constexpr const char* kImageEs = "comeee";
  static constexpr const char* kImageEn = "comeee_en";
  static constexpr double kLife = 30;
  void onCreate() override {
    setImage(pick(kImageEs, kImageEn));
    setTimer(0, kLife);
  }
  void onTimer(int n) override {
    if (n == 0) destroy();
  }
};

}  // namespace nevoria
