/*
 * Creates traffic from one timer that rearms itself and a set of extra timers that fire once each.
 */
#include "levels/post_office/obj_creador_trafico.hpp"

#include "levels/post_office/obj_trafico.hpp"

namespace nevoria {

void objCreadorTrafico::onCreate() {
  setTimer(kRegular, kFirst);
  int timer = kRegular;
  // The extras take the numbers right after kRegular, the same range that onTimer accepts.
  for (double seconds : kExtraSeconds) setTimer(++timer, seconds * rt::kFramesPerSecond);
}

void objCreadorTrafico::onTimer(int n) {
  if (n < kRegular || n > kRegular + static_cast<int>(std::size(kExtraSeconds))) return;
  engine().create<objTrafico>(0, 0);
  if (n == kRegular) setTimer(kRegular, kEverySeconds * rt::kFramesPerSecond);
}

}  // namespace nevoria
