/*
 * Turns the sleigh's arrival at the zone into a crash, leaving the panel to the wreck it creates.
 */
#include "levels/landing/obj_eliminar.hpp"

#include "levels/landing/obj_accidentado.hpp"
#include "levels/landing/obj_boton_stop.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"
#include "levels/village/obj_duende.hpp"

namespace nevoria {

objEliminar::objEliminar() {
  onCollision(&objEliminar::touchSleigh);
}

void objEliminar::touchSleigh(objTrineoAterrizar& sleigh) {
  rt::Engine& e = engine();
  // A tap on Stop after the crash could still finish the level as a win.
  e.removeAll<objBotonStop>();
  // Created while the sleigh still exists, because it takes over its position.
  e.create<objAccidentado>(sleigh.x(), sleigh.y());
  sleigh.destroy();
  for (objDuendeCaminante* elf : e.all<objDuendeCaminante>()) {
    elf->setImage(kElfWalking);
    elf->setImageSpeed(kElfAnimation);
  }
  destroy();
}

}  // namespace nevoria
