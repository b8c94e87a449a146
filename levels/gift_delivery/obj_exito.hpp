#pragma once
// objExito: the success mark over a delivered gift; it goes 10 frames later.

#include "core/game_object.hpp"

namespace nevoria {

class objExito : public GameObject {
  NV_CLASS(objExito, GameObject)
 public:
  static constexpr const char* kImage = "sprExito";
  static constexpr double kFrames = 10;

  objExito() { setImage(kImage); }
  void onCreate() override { setTimer(0, kFrames); }
  void onTimer(int n) override {
    if (n == 0) destroy();
  }
};

}  // namespace nevoria
