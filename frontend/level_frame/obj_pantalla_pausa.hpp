#pragma once
// objPantallaPausa: the pause backdrop, drawn over the whole overlay from
// (0, 0) every frame, behind the pause menu's title and buttons.

#include "core/game_object.hpp"

namespace nevoria {

class objPantallaPausa : public GameObject {
  NV_CLASS(objPantallaPausa, GameObject)
 public:
  static constexpr const char* kImage = "sprFondoPausa";
  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
};

}  // namespace nevoria
