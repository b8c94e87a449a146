#pragma once
// objLimitadorArriba: the take-off's ceiling, an invisible zone placed by the
// scene. Every frame the sleigh touches it, the sleigh drops straight down
// at 5 px a frame; 20 frames after the last touch it stops.

#include "levels/take_off/obj_zona_invisible.hpp"

namespace nevoria {

class objDespegarTrineo;

class objLimitadorArriba : public objZonaInvisible {
  NV_CLASS(objLimitadorArriba, objZonaInvisible)
 public:
  static constexpr double kDrop = 5, kDropFrames = 20;
  objLimitadorArriba();
  void onTimer(int n) override;

 private:
  void touchSleigh(objDespegarTrineo& sleigh);
};

}  // namespace nevoria
