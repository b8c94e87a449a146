/*
 * Shows a loaded interstitial at creation and lowers its flag, so one load serves one request.
 */
#include "store/ads/obj_intersticial.hpp"

#include "core/game_state.hpp"

namespace nevoria {

void objIntersticial::onCreate() {
  GameState& s = state();
  if (s.interstitial_loaded != 1 || s.NoAds != 0) return;
  s.interstitial_loaded = 0;
  engine().ads().showInterstitial();
}

}  // namespace nevoria
