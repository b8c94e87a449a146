/*
 * Hands the sleigh over from stepwise descent to a steady roll, by a collision handler that works
 * once and then destroys its zone.
 */
#include "levels/landing/obj_aterrizar_limitador.hpp"

#include "levels/landing/obj_boton_abajo.hpp"
#include "levels/landing/obj_boton_stop.hpp"
#include "levels/landing/obj_derecha_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"

namespace nevoria {

objAterrizarLimitador::objAterrizarLimitador() {
  onCollision(&objAterrizarLimitador::touchSleigh);
}

namespace {
constexpr double kRight = 0;
}  // namespace

void objAterrizarLimitador::touchSleigh(objTrineoAterrizar& sleigh) {
  rt::Engine& e = engine();
  e.removeAll<objDerechaAterrizar>();
  // This button's timers end in a stop of the sleigh, which would halt the roll.
  e.removeAll<objBotonAbajo>();
  e.create<objBotonStop>(kStopX, kStopY);
  sleigh.touchDown();
  sleigh.setMotion(kRight, kRoll);
  sleigh.showNormal(kRollAnimation);
  destroy();
}

}  // namespace nevoria
