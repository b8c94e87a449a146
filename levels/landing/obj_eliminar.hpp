#pragma once
// objEliminar: the end of the runway, an invisible zone placed by the scene.
// A sleigh that reaches it before it has been braked to a halt crashes: the
// Stop button goes, a wreck takes the sleigh's place and the elves slow to
// a walk; then the zone goes.

#include "levels/take_off/obj_zona_invisible.hpp"

namespace nevoria {

class objTrineoAterrizar;

class objEliminar : public objZonaInvisible {
  NV_CLASS(objEliminar, objZonaInvisible)
 public:
  static constexpr const char* kElfWalking = "sprDuendeCminando";
  static constexpr double kElfAnimation = 1;

  objEliminar();

 private:
  void touchSleigh(objTrineoAterrizar& sleigh);
};

}  // namespace nevoria
