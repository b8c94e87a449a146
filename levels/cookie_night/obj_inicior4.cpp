/*
 * Hands LevelStarter cookie night's look and its own OK button.
 */
#include "levels/cookie_night/obj_inicior4.hpp"

#include "levels/cookie_night/ob_entendido4.hpp"

namespace nevoria {

objinicior4::objinicior4() : LevelStarter(kLook, &placeOk<obEntendido4>) {}

}  // namespace nevoria
