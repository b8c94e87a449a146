#pragma once
// objIniciadorCarreras: the race starter, the last of a race scene's layout.
// It puts up the advert banner and the pause button, then
//  - in the story race shows the instructions: the dimming screen, the OK
//    button objEntendidoCarreras and the instructions image (`inicio`),
//    which it draws on the overlay while it exists; the OK starts the race;
//  - in a cup race starts the race at once (background scrolling, racers
//    on the cup's marks) and stays, drawing nothing.

#include <string>

#include "core/game_object.hpp"

namespace nevoria {

class objIniciadorCarreras : public GameObject {
  NV_CLASS(objIniciadorCarreras, GameObject)
 public:
  static constexpr const char* kInstructions[] = {"sprInstCarreras", "sprInstCarreras_en"};
  static constexpr double kInstructionsX = 470, kInstructionsY = 180, kInstructionsScale = 0.9;
  static constexpr double kOkX = 238, kOkY = 223;
  static constexpr double kDimDepth = -1, kOkDepth = -2;

  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;
  void describe(rt::FieldSink& sink) const override;

  std::string inicio;
};

}  // namespace nevoria
