#pragma once
// objinicior4: cookie night's starter, placed by the scene: the instructions with their OK button
// obEntendido4 on the panel's left. (LevelStarter: the dimming screen, the panel, the OK, the
// banner.)

#include "levels/cookie_night/cookie_night_look.hpp"
#include "levels/shared/level_starter.hpp"

namespace nevoria {

class objinicior4 : public LevelStarter {
  NV_CLASS(objinicior4, LevelStarter)
 public:
  // clang-format off
  static constexpr StarterLook kLook{
      .instructionsEs = "sprInstCasa", .instructionsEn = "sprInstCasa_en",
      .panelX = 480, .panelY = 240, .okX = 320, .okY = 225,
      .dimDepth = cookie_night::kDimDepth, .panelDepth = cookie_night::kPanelDepth, .okDepth = cookie_night::kPanelButtonDepth};
  // clang-format on
  objinicior4();
};

}  // namespace nevoria
