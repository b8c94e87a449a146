#pragma once
// objPauseLetras: the pause title, its image drawn on the overlay at its
// position: "Pausa" in Spanish or English by language. The controls pause
// (objControl) gives it the controls card instead.

#include "core/game_object.hpp"

namespace nevoria {

class objPauseLetras : public GameObject {
  NV_CLASS(objPauseLetras, GameObject)
 public:
  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }
};

}  // namespace nevoria
