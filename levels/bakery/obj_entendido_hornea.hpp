#pragma once
// objEntendidoHornea: the OK button of the bakery's instructions. The
// instructions are drawn on the overlay, so this button draws itself there
// too (in front of them, on their left-hand spot), and takes taps there. Its
// tap clicks, removes the dimming screen and the starter (the music goes
// on), makes the three station buttons, the counters object and the elf
// spawner, and removes itself.

#include "core/game_object.hpp"

namespace nevoria {

class objEntendidoHornea : public GameObject {
  NV_CLASS(objEntendidoHornea, GameObject)
 public:
  void onCreate() override;
  void onPress(int touch) override;
  void onDraw(rt::Painter& /*p*/) const override {}
  void onDrawOverlay(rt::Painter& p) const override { p.self(); }
};

}  // namespace nevoria
