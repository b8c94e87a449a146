#pragma once
// objPausa: the workshop's starter, part of the scene layout: the instructions with their OK button
// objEntendidoInicio at the panel's top right. (LevelStarter: the dimming screen, the panel, the
// OK, the banner.)

#include "levels/shared/level_starter.hpp"
#include "levels/workshop/workshop_look.hpp"

namespace nevoria {

class objPausa : public LevelStarter {
  NV_CLASS(objPausa, LevelStarter)
 public:
  // clang-format off
  static constexpr StarterLook kLook{
      .instructionsEs = "sprInstTaller", .instructionsEn = "sprInstTaller_en",
      .panelX = 520, .panelY = 230, .okX = 640, .okY = 135,
      .dimDepth = workshop::kDimDepth, .panelDepth = workshop::kPanelDepth, .okDepth = workshop::kPanelButtonDepth};
  // clang-format on
  objPausa();
};

}  // namespace nevoria
