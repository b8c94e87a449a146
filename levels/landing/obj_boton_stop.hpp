#pragma once
// objBotonStop: the landing's Stop button, up from the moment the sleigh
// touches the runway. Every tap brakes the sleigh by 0.5 px a frame and
// slows the rushing background by 2; when the background has come to a halt
// the story is finished: the final win panel with its two success
// decorations, exit (to the title) and retry, and the fanfare.

#include <string>

#include "levels/landing/obj_boton_fijo.hpp"

namespace nevoria {

class objBotonStop : public objBotonFijo {
  NV_CLASS(objBotonStop, objBotonFijo)
 public:
  static constexpr const char* kImage = "sprStop";
  static constexpr double kBrake = 0.5;
  static constexpr double kBackgroundBrake = 2;
  static constexpr const char* kFinalWinEs = "sprGanasteFinal";
  static constexpr const char* kFinalWinEn = "sprGanasteFinal_en";
  // The final win panel, from the view's corner.
  static constexpr double kPanelX = 440, kPanelY = 140;
  static constexpr double kLeftStarX = 250, kRightStarX = 650, kStarsY = 120;
  static constexpr double kExitX = 400, kRetryX = 520, kButtonsY = 250;

  objBotonStop() : objBotonFijo(kImage, 0) {}
  void onCreate() override;
  void describe(rt::FieldSink& sink) const override;

 protected:
  void tapped() override;

 private:
  void finish();
  std::string ganaste;
};

}  // namespace nevoria
