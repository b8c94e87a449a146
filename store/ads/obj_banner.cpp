/*
 * Ties the service's banner to the object's lifetime.
 */
#include "store/ads/obj_banner.hpp"

#include "core/game_state.hpp"

namespace nevoria {

void objBanner::onCreate() {
  if (state().NoAds == 1) return;
  // A display 900 wide gives g = 100, so the corner lands at (260, 370).
  const double g = engine().device().displayWidth / kWidthParts;
  engine().ads().addBanner(state().banner_id, kSizeCode, kXParts * g, kYParts * g);
}

void objBanner::onDestroy() {
  engine().ads().removeBanner();
}

}  // namespace nevoria
