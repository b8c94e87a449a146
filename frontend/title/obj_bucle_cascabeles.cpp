/*
 * Repeats the bells with a timer that re-arms itself: each firing first sets the next wait.
 */
#include "frontend/title/obj_bucle_cascabeles.hpp"

#include "core/game_state.hpp"

namespace nevoria {

void objBucleCascabeles::onCreate() {
  if (state().SOUND == 1) setTimer(kTimer, kPeriod);
}

void objBucleCascabeles::onTimer(int n) {
  if (n != kTimer) return;
  setTimer(kTimer, kPeriod);
  playSound(kBells);
}

}  // namespace nevoria
