#pragma once
// objPausa2Desp: the take-off's starter, placed by the scene: the instructions, their OK button and
// the pause button that shows the controls. (LevelStarter: the dimming screen, the panel, the OK,
// the banner.)

#include "levels/shared/level_starter.hpp"
#include "levels/take_off/take_off_look.hpp"

namespace nevoria {

class objPausa2Desp : public LevelStarter {
  NV_CLASS(objPausa2Desp, LevelStarter)
 public:
  // clang-format off
  static constexpr StarterLook kLook{
      .instructionsEs = "sprInstDespegar", .instructionsEn = "sprInstDespegar_en",
      .panelX = 450, .panelY = 240, .okX = 305, .okY = 200,
      .dimDepth = take_off::kDimDepth, .panelDepth = take_off::kPanelDepth, .okDepth = take_off::kPanelButtonDepth,
      .controls = true, .controlsX = take_off::kControlsX, .controlsY = take_off::kControlsY};
  // clang-format on
  objPausa2Desp();
};

}  // namespace nevoria
