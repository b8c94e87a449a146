#pragma once
// objMenuGUI: the overlay pause button of the post office, the bakery, the
// village, the races and the Xtreme run. It draws the pause image in the
// overlay's top-left corner and acts as virtual key 32 (the space bar)
// there. Its pause takes the level's banner away and puts up its own, which
// stays after resuming; in the three cup races its menu has no retry
// button. It stops the race background in rCarreras and the run's in
// rTrineoExtremo; resuming restores the race's to -4 and the run's to minus
// the run's difficulty, only while the run still goes on.

#include "frontend/level_frame/obj_boton_pausa.hpp"
#include "runtime/types.hpp"

namespace nevoria {

class objMenuGUI : public objBotonPausa {
  NV_CLASS(objMenuGUI, objBotonPausa)
 public:
  static constexpr int kKey = rt::keys::kSpace;
  static constexpr double kKeyX = 10, kKeyY = 9, kKeyW = 102, kKeyH = 40;
  static constexpr const char* kImage = "sprMenu";
  static constexpr double kScale = 0.5, kVillageScale = 0.4;
  // The menu's parts.
  static constexpr double kRetryX = 500, kRetryY = 278;
  static constexpr double kExitX = 355, kExitY = 278;
  static constexpr double kTitleX = 450, kTitleY = 130;

  void onCreate() override;
  void onKeyPress(int code) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override;

 protected:
  void beforeFreeze() override;
  void openMenu() override;
  void closeMenu() override;
  void afterWake() override;
};

}  // namespace nevoria
