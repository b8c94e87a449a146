#pragma once
// LevelStarter: what the starters of the levels that open on their
// instructions share (the workshop, the take-off, cookie night, the
// landing). Placed by the scene; on creation it puts up the dimming screen,
// the panel with the instructions image in the game's language, the
// level's OK button and the advert banner, which stays up through play,
// and, where the level has one, the pause button that shows the controls.
// Then it stays idle. Each level's starter is its table of numbers.

#include <string>

#include "core/game_object.hpp"
#include "frontend/level_frame/level_panels.hpp"

namespace nevoria {

struct StarterLook {
  const char* instructionsEs;
  const char* instructionsEn;
  double panelX, panelY;
  double okX, okY;
  double dimDepth, panelDepth, okDepth;
  bool controls = false;  // the pause button that shows the controls
  double controlsX = 0, controlsY = 0;
};

class LevelStarter : public GameObject {
  NV_CLASS(LevelStarter, GameObject)
 public:
  void onCreate() override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void describe(rt::FieldSink& sink) const override;

 protected:
  /// Places the level's OK button at (x, y) and depth.
  using PlaceOk = void (*)(rt::Engine& engine, double x, double y, double depth);
  template <class Ok>
  static void placeOk(rt::Engine& engine, double x, double y, double depth) {
    levels::placeAt<Ok>(engine, x, y, depth);
  }
  LevelStarter(const StarterLook& look, PlaceOk placeOk) : look_(look), placeOk_(placeOk) {}

 private:
  const StarterLook& look_;
  PlaceOk placeOk_;
  std::string inicio_;  // the instructions image shown
};

}  // namespace nevoria
