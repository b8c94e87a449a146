#pragma once
// objinicior4: cookie night's starter, placed by the scene. On creation it
// shows the instructions: the dimming screen, the panel with the
// instructions image, the OK button obEntendido4 on the panel's left and
// the advert banner.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objinicior4 : public GameObject {
  NV_CLASS(objinicior4, GameObject)
 public:
  static constexpr const char* kInstructionsEs = "sprInstCasa";
  static constexpr const char* kInstructionsEn = "sprInstCasa_en";
  static constexpr double kPanelX = 480, kPanelY = 240;
  static constexpr double kOkX = 320, kOkY = 225;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string inicio_;
};

}  // namespace nevoria
