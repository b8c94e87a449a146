#pragma once
// objControl: the tap pause button that shows the level's controls. Its own
// image is drawn on the overlay at its position. Its pause shows the
// controls card (as the pause title's image, animated from its first
// frame), the backdrop, a banner and the snowflake ornament; it has neither
// retry nor exit. Resuming takes every active banner away.

#include "frontend/level_frame/obj_boton_pausa.hpp"

namespace nevoria {

class objControl : public objBotonPausa {
  NV_CLASS(objControl, objBotonPausa)
 public:
  static constexpr const char* kImage = "sprBotonControles";
  static constexpr const char* kControlsCard = "sprControles";
  static constexpr double kCardX = 450, kCardY = 140;
  static constexpr double kOrnamentX = 355, kOrnamentY = 275;

  void onCreate() override;
  void onPress(int /*touch*/) override { toggle(); }
  /// Space (a controller's Start) presses it as well.
  void onKeyPress(int code) override {
    if (code == rt::keys::kSpace) toggle();
  }
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }

 protected:
  void openMenu() override;
  void closeMenu() override;
};

}  // namespace nevoria
