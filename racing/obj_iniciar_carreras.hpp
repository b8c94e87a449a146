#pragma once
// objIniciarCarreras: the cup's Go button, in the cup hub and on the
// results of the last race. A tap clicks and takes the banner away; a
// second later every sound stops and the game goes on: from the last race
// back to the cup hub, from anywhere else to the next scene (the first race
// after the hub).

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objIniciarCarreras : public GameObject {
  NV_CLASS(objIniciarCarreras, GameObject)
 public:
  static constexpr const char* kImage[] = {"sprBtnAdelante", "sprBtnGo"};
  static constexpr double kDelay = rt::kFramesPerSecond;

  void onCreate() override { setImage(pick(kImage[0], kImage[1])); }
  void onPress(int touch) override;
  void onTimer(int n) override;
};

}  // namespace nevoria
