#pragma once
// objAvisosCartas: a hint over the town (go back for more letters, take
// them to the workshop); its creator gives it its image. It goes after 2
// seconds.

#include "core/game_object.hpp"

namespace nevoria {

class objAvisosCartas : public GameObject {
  NV_CLASS(objAvisosCartas, GameObject)
 public:
  static constexpr double kSeconds = 2;
  void onCreate() override { setTimer(0, kSeconds * rt::kFramesPerSecond); }
  void onTimer(int n) override {
    if (n == 0) destroy();
  }
};

}  // namespace nevoria
