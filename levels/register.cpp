// The story levels: each declares its classes and fills in its scene in its
// own folder (levels/<level>/register.cpp); they are called here in the
// scene order. The gift deliveries fill both their scenes at the first.

#include "levels/register.hpp"

#include "core/nevoria.hpp"
#include "levels/bakery/register.hpp"
#include "levels/cookie_night/register.hpp"
#include "levels/gift_delivery/register.hpp"
#include "levels/landing/register.hpp"
#include "levels/post_office/register.hpp"
#include "levels/shared/obj_pared.hpp"
#include "levels/take_off/register.hpp"
#include "levels/village/register.hpp"
#include "levels/workshop/register.hpp"

namespace nevoria {

void registerLevels(Nevoria& game) {
  // The wall the workshop and cookie night share.
  game.engine().classes().add<objPared>();
  registerWorkshop(game);
  registerPostOffice(game);
  registerBakery(game);
  registerVillage(game);
  registerTakeOff(game);
  registerGiftDelivery(game);
  registerCookieNight(game);
  registerLanding(game);
}

}  // namespace nevoria
