#pragma once
// objEntendidoCarreras: the OK button of the story race's instructions. It
// stands on the instructions, which the starter draws on the overlay, so
// it draws itself there too, in front of them (the view is at the scene's
// start then, so its place is the same on the screen and in the scene).
// A tap clicks, takes the dimming screen and the starter away, sets the
// background scrolling and starts the race on the story marks.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendidoCarreras : public GameObject {
  NV_CLASS(objEntendidoCarreras, GameObject)
 public:
  static constexpr const char* kImage[] = {"sprOkButton", "sprOkButton_en"};

  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }
};

}  // namespace nevoria
