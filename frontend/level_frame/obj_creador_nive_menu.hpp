#pragma once
// objCreadorNiveMenu: an ornament with no behaviour, its image only, drawn
// on the overlay at its position (the controls pause puts it on the pause
// backdrop; the post office shows it during play).

#include "core/game_object.hpp"

namespace nevoria {

class objCreadorNiveMenu : public GameObject {
  NV_CLASS(objCreadorNiveMenu, GameObject)
 public:
  static constexpr const char* kImage = "sprNieveMenu";
  objCreadorNiveMenu() { setImage(kImage); }
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }
};

}  // namespace nevoria
