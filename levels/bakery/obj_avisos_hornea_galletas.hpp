#pragma once
// objAvisosHorneaGalletas: a bakery notice (preparing, no dough, not baked,
// not decorated). It shows its words over a dark panel for a second, then
// removes itself; several can overlap.

#include "core/game_object.hpp"
#include "frontend/level_frame/frame_look.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objAvisosHorneaGalletas : public GameObject {
  NV_CLASS(objAvisosHorneaGalletas, GameObject)
 public:
  static constexpr double kX = 460, kY = 105, kScale = 0.6;
  static constexpr double kLife = rt::kFramesPerSecond;
  static constexpr const char* kPanel = "sprFondoAvisoGalletas";
  static constexpr double kPanelX = 200, kPanelY = 75, kPanelW = 510, kPanelH = 60;

  /// Shows the notice of the pair in the game's language.
  static void show(const GameObject& by, const frame::ImagePair& images);

  void onCreate() override { setTimer(0, kLife); }
  void onTimer(int n) override {
    if (n == 0) destroy();
  }
  void onDraw(rt::Painter& p) const override;
};

}  // namespace nevoria
