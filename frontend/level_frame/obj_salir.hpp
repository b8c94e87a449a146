#pragma once
// The exit buttons. Both act as virtual key 96 over their image (52 left of
// and 43 above their position); on the key they stop every sound, click,
// take the banner away and go to the title at once.
//  - objSalir, on the end panels of the last level and the Xtreme run, draws
//    its image in the world; its key stands where that image is on the
//    screen when it is made (its position seen through the view);
//  - objSalirMenu, in a pause menu, draws itself on the overlay.

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objSalir : public GameObject {
  NV_CLASS(objSalir, GameObject)
 public:
  static constexpr int kKey = rt::keys::kNumpad0;
  static constexpr double kKeyLeft = 52, kKeyUp = 43;
  void onCreate() override;
  void onKeyPress(int code) override;
};

class objSalirMenu : public GameObject {
  NV_CLASS(objSalirMenu, GameObject)
 public:
  static constexpr int kKey = rt::keys::kNumpad0;
  static constexpr double kKeyLeft = 52, kKeyUp = 43;
  void onCreate() override;
  void onKeyPress(int code) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }
};

}  // namespace nevoria
