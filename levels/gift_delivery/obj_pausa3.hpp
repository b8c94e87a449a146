#pragma once
// objPausa3: the gift delivery's starter, placed last by the scene. It
// holds the background still and shows the instructions over the dimming
// screen with their OK button and the banner; the on-screen keys and the
// level controller (placed before it) stand frozen until the OK, so nothing
// counts down while the instructions are read.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objPausa3 : public GameObject {
  NV_CLASS(objPausa3, GameObject)
 public:
  static constexpr double kPanelX = 450, kPanelY = 170;
  static constexpr double kOkX = 305, kOkY = 210;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

  std::string inicio;
};

}  // namespace nevoria
