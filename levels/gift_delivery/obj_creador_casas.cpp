/*
 * Keeps houses coming through a timer that re-arms itself at each firing, until the object is
 * removed.
 */
#include "levels/gift_delivery/obj_creador_casas.hpp"

#include "xtreme/obj_casa_base.hpp"

namespace nevoria {

void objCreadorCasas::onCreate() {
  rt::Engine& e = engine();
  // Both bounds count, so 0 to 3 gives one chance in four.
  if (e.random().range(0, 3) == 0) e.create<objCasa>(kSpawnX, kStreetY);
  setTimer(kTimer, kInterval);
}

void objCreadorCasas::onTimer(int n) {
  if (n != kTimer) return;
  rt::Engine& e = engine();
  createHouse(e, e.random().range(0, kHouseKinds - 1), kSpawnX, kStreetY);
  setTimer(kTimer, kInterval);
}

}  // namespace nevoria
