/*
 * Seeds the first flakes, then runs two timers that renew themselves: one scatters the flakes and
 * adds another, the other removes them all, which bounds their number.
 */
#include "levels/take_off/obj_creador.hpp"

#include "levels/take_off/obj_copo.hpp"

namespace nevoria {

void objCreador::onCreate() {
  for (const auto& spot : kFirstFlakes) engine().create<objCopo>(spot[0], spot[1]);
  setTimer(kScatter, kFirstScatter);
  setTimer(kClear, kClearEvery);
}

void objCreador::onTimer(int n) {
  rt::Engine& e = engine();
  if (n == kScatter) {
    // Scattering comes before the creation, so the new flake starts from its own spot.
    for (objCopo* flake : e.all<objCopo>()) flake->scatter();
    e.create<objCopo>(kNewFlakeX, kNewFlakeY);
    setTimer(kScatter, kScatterEvery);
  } else if (n == kClear) {
    e.removeAll<objCopo>();
    setTimer(kClear, kClearEvery);
  }
}

}  // namespace nevoria
