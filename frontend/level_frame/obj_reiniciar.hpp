#pragma once
// The retry buttons. Both stop every sound, click, take the banner away and
// restart the scene at once: every object of the scene is made anew as on
// entering, while the run-wide fields of the game state keep their values.
//  - objReiniciar, on an end panel, reacts to a tap on its world image;
//  - objReiniciarMenu, in a pause menu, draws itself on the overlay and acts
//    as virtual key 97 over its image (57 left of and 42 above its position).

#include "core/game_object.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objReiniciar : public GameObject {
  NV_CLASS(objReiniciar, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
};

class objReiniciarMenu : public GameObject {
  NV_CLASS(objReiniciarMenu, GameObject)
 public:
  static constexpr int kKey = rt::keys::kNumpad1;
  static constexpr double kKeyLeft = 57, kKeyUp = 42;
  void onCreate() override;
  void onKeyPress(int code) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }
};

}  // namespace nevoria
