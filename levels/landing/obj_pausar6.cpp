/*
 * Hands the shared level starter its look and the function that places this level's OK button.
 */
#include "levels/landing/obj_pausar6.hpp"

#include "levels/landing/obj_entendidor6.hpp"

namespace nevoria {

objPausar6::objPausar6() : LevelStarter(kLook, &placeOk<objEntendidor6>) {}

}  // namespace nevoria
