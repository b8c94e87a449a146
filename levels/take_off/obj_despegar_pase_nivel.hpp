#pragma once
// objDespegarPaseNivel: the take-off zone, an invisible zone placed by the
// scene where only a climbing sleigh gets. Every frame the sleigh touches it
// the sleigh flies off right at 20 px a frame, the buttons, the clock and
// every failure zone go (so the level can no longer be lost), and the win
// panel is put off until 15 frames after the last touch. The sleigh flies
// on out of the scene.

#include <string>

#include "levels/take_off/obj_zona_invisible.hpp"

namespace nevoria {

class objDespegarTrineo;

class objDespegarPaseNivel : public objZonaInvisible {
  NV_CLASS(objDespegarPaseNivel, objZonaInvisible)
 public:
  static constexpr double kFlyOff = 20;
  static constexpr double kPanelAfter = 15;
  static constexpr double kMessageX = 440, kMessageY = 120;
  static constexpr double kRetryX = 400, kNextX = 520, kButtonsY = 220;

  objDespegarPaseNivel();
  void onCreate() override;
  void onTimer(int n) override;
  void describe(rt::FieldSink& sink) const override;

 private:
  void touchSleigh(objDespegarTrineo& sleigh);
  void win();
  std::string ganaste;
};

}  // namespace nevoria
