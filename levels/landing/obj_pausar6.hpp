#pragma once
// objPausar6: the landing's starter, placed by the scene: the instructions, their OK button and the
// pause button that shows the controls. The background stands still until the OK. (LevelStarter:
// the dimming screen, the panel, the OK, the banner.)

#include "levels/landing/landing_look.hpp"
#include "levels/shared/level_starter.hpp"

namespace nevoria {

class objPausar6 : public LevelStarter {
  NV_CLASS(objPausar6, LevelStarter)
 public:
  // clang-format off
  static constexpr StarterLook kLook{
      .instructionsEs = "sprInstAterrizar", .instructionsEn = "sprInstAterrizar_en",
      .panelX = 450, .panelY = 220, .okX = 268, .okY = 205,
      .dimDepth = landing::kDimDepth, .panelDepth = landing::kPanelDepth, .okDepth = landing::kPanelButtonDepth,
      .controls = true, .controlsX = landing::kControlsX, .controlsY = landing::kControlsY};
  // clang-format on
  objPausar6();
};

}  // namespace nevoria
