/*
 * Adds the two concrete core classes to the engine's registry, where removeEvery() looks classes
 * up by name.
 */
#include "core/register.hpp"

#include "core/nevoria.hpp"
#include "core/obj_cambio_escena.hpp"
#include "core/obj_globales.hpp"

namespace nevoria {

void registerCore(Nevoria& game) {
  rt::ClassRegistry& classes = game.engine().classes();
  classes.add<objGlobales>();
  classes.add<objCambioEscena>();
}

}  // namespace nevoria
