#include "core/nevoria.hpp"
#include "store/register.hpp"
#include "store/ads/obj_banner.hpp"
#include "store/ads/obj_inicia_admob.hpp"
#include "store/ads/obj_intersticial.hpp"
#include "store/ads/obj_panel_temporal.hpp"
#include "store/ads/obj_video_recompensado.hpp"
#include "store/shop/register_shop.hpp"

namespace nevoria {

void registerStore(Nevoria& game) {
  rt::ClassRegistry& classes = game.engine().classes();
  classes.add<objIniciaAdMob>();
  classes.add<objBanner>();
  classes.add<objIntersticial>();
  classes.add<objVideoRecompensado>();
  classes.add<objDebesTerminarVideo>();
  classes.add<objNoCuentasConCoins>();
  classes.add<objItemComprado>();
  // The advertising controller lives for the whole program and hears the
  // service's answers in every scene.
  game.atProgramStart([](rt::Engine& e) { e.createPersistent<objIniciaAdMob>(0, 0); });
  registerShop(game);
}

}  // namespace nevoria
