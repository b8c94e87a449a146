#pragma once
// objIniciadorCartas: the post office's starter, placed by the scene. It
// puts up the pause button, the dimming screen, the OK of the instructions,
// the banner (it stays through play) and the level music, and draws the
// instructions on the screen while it exists.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objIniciadorCartas : public GameObject {
  NV_CLASS(objIniciadorCartas, GameObject)
 public:
  static constexpr double kOkX = 1470, kOkY = 218;
  static constexpr double kInstructionsX = 470, kInstructionsY = 180, kInstructionsScale = 0.9;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  std::string inicio;
};

}  // namespace nevoria
