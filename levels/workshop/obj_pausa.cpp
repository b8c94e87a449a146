/*
 * Gives the shared level starter the workshop's look and OK button.
 */
#include "levels/workshop/obj_pausa.hpp"

#include "levels/workshop/obj_entendido_inicio.hpp"

namespace nevoria {

objPausa::objPausa() : LevelStarter(kLook, &placeOk<objEntendidoInicio>) {}

}  // namespace nevoria
