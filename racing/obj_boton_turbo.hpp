#pragma once
// objBotonTurbo: the turbo button, there while a turbo runs. It draws
// sprTurbo stretched over the overlay rectangle (750, 315)-(850, 415),
// animated three times as fast as its rate, and that rectangle acts as the
// Enter key (the turbo key) while the button exists. It stands at depth
// -500 and lasts 100 frames: then it tells the sleigh riding the turbo
// (TurboRider) that the time is up and removes itself.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objBotonTurbo : public GameObject {
  NV_CLASS(objBotonTurbo, GameObject)
 public:
  static constexpr int kKey = rt::keys::kEnter;
  static constexpr double kLeft = 750, kTop = 315, kSize = 100;
  static constexpr const char* kImage = "sprTurbo";
  static constexpr double kAnimation = 3;
  static constexpr double kDepth = -500;
  static constexpr double kDuration = 100;

  void onCreate() override;
  void onTimer(int n) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
};

}  // namespace nevoria
