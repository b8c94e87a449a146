#pragma once
// objIniciadorHornea: the bakery's starter, in the scene's layout. On
// creation the level music starts looping (it goes on through play and the
// end panels), then the pause button, the dimming screen, the OK button and
// the banner are made. While it exists it draws the instructions on the
// overlay; the OK button removes it.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objIniciadorHornea : public GameObject {
  NV_CLASS(objIniciadorHornea, GameObject)
 public:
  static constexpr const char* kInstructionsEs = "sprInstGalletas";
  static constexpr const char* kInstructionsEn = "sprInstGalletas_en";
  static constexpr double kInstructionsX = 470, kInstructionsY = 218, kInstructionsScale = 0.9;
  static constexpr double kOkX = 230, kOkY = 205;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string inicio_;
};

}  // namespace nevoria
