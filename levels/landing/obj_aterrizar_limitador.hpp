#pragma once
// objAterrizarLimitador: where the landing strip begins, an invisible zone
// placed by the scene. On the sleigh's first touch the Right and Down
// buttons give way to the Stop button and the sleigh rolls on along the
// runway at 12 px a frame, its runners spinning fast; then the marker goes.

#include "levels/take_off/obj_zona_invisible.hpp"

namespace nevoria {

class objTrineoAterrizar;

class objAterrizarLimitador : public objZonaInvisible {
  NV_CLASS(objAterrizarLimitador, objZonaInvisible)
 public:
  static constexpr double kRoll = 12, kRollAnimation = 3;
  static constexpr double kStopX = 831, kStopY = 116;

  objAterrizarLimitador();

 private:
  void touchSleigh(objTrineoAterrizar& sleigh);
};

}  // namespace nevoria
