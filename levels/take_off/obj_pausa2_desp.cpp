/*
 * Hands the shared starter its OK button class and a static table, which outlives the reference
 * kept to it.
 */
#include "levels/take_off/obj_pausa2_desp.hpp"

#include "levels/take_off/obj_entendido2_desp.hpp"

namespace nevoria {

objPausa2Desp::objPausa2Desp() : LevelStarter(kLook, &placeOk<objEntendido2Desp>) {}

}  // namespace nevoria
