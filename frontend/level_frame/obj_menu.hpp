#pragma once
// objMenu: the tap pause button, its own image drawn on the overlay at its
// position. Its menu has the pause title, retry, exit and a banner of its
// own; resuming takes every active banner away. In rCarreras it stops the
// race background and restores it to -4 on resume.

#include "frontend/level_frame/obj_boton_pausa.hpp"

namespace nevoria {

class objMenu : public objBotonPausa {
  NV_CLASS(objMenu, objBotonPausa)
 public:
  static constexpr const char* kImage = "sprBotonPausa";
  static constexpr double kRetryX = 500, kRetryY = 278;
  static constexpr double kExitX = 355, kExitY = 278;
  static constexpr double kTitleX = 450, kTitleY = 130;

  void onCreate() override;
  void onPress(int /*touch*/) override { toggle(); }
  /// Space (a controller's Start) presses it as well.
  void onKeyPress(int code) override {
    if (code == rt::keys::kSpace) toggle();
  }
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }

 protected:
  void beforeFreeze() override { stopRaceBackground(); }
  void openMenu() override;
  void closeMenu() override;
  void afterWake() override { restartRaceBackground(); }
};

}  // namespace nevoria
