#pragma once
// objPausar6: the landing's starter, placed by the scene. On creation it
// puts up the instructions panel over the dimming screen, its OK button, the
// banner and the pause button that shows the controls, and stays idle. The
// background stands still until the OK.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objPausar6 : public GameObject {
  NV_CLASS(objPausar6, GameObject)
 public:
  static constexpr const char* kInstructionsEs = "sprInstAterrizar";
  static constexpr const char* kInstructionsEn = "sprInstAterrizar_en";
  static constexpr double kPanelX = 450, kPanelY = 220;
  static constexpr double kOkX = 268, kOkY = 205;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string inicio;
};

}  // namespace nevoria
