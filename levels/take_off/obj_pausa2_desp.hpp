#pragma once
// objPausa2Desp: the take-off's starter, placed by the scene. On creation it
// puts up the instructions panel over the dimming screen, its OK button, the
// banner and the pause button that shows the controls. It has nothing else
// to do and stays idle.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objPausa2Desp : public GameObject {
  NV_CLASS(objPausa2Desp, GameObject)
 public:
  static constexpr const char* kInstructionsEs = "sprInstDespegar";
  static constexpr const char* kInstructionsEn = "sprInstDespegar_en";
  static constexpr double kPanelX = 450, kPanelY = 240;
  static constexpr double kOkX = 305, kOkY = 200;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string inicio;
};

}  // namespace nevoria
