#pragma once
// objPausa: the workshop's starter, part of the scene layout. On creation it
// shows the instructions: the panel with the instructions image, its OK
// button objEntendidoInicio at the panel's top right, the dimming screen
// behind them, and the advert banner, which stays up through play.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objPausa : public GameObject {
  NV_CLASS(objPausa, GameObject)
 public:
  static constexpr const char* kInstructionsEs = "sprInstTaller";
  static constexpr const char* kInstructionsEn = "sprInstTaller_en";
  static constexpr double kPanelX = 520, kPanelY = 230;
  static constexpr double kOkX = 640, kOkY = 135;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 private:
  std::string inicio_;
};

}  // namespace nevoria
