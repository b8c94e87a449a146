/*
 * Keeps the flag that the Down button reads and clears; a tap here does not move the sleigh
 * itself.
 */
#include "levels/landing/obj_derecha_aterrizar.hpp"

#include "levels/landing/landing_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objDerechaAterrizar::tapped() {
  playSound(landing::kButtonSound);
  if (aterrizar == 0) aterrizar = 1;
}

void objDerechaAterrizar::describe(rt::FieldSink& sink) const {
  sink.number("aterrizar", aterrizar);
}

}  // namespace nevoria
