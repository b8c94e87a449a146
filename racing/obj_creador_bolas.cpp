/*
 * The number of the armed timer carries the drawn lane to the throw, where it indexes the scene's
 * spawn points; each throw then arms the next one.
 */
#include "racing/obj_creador_bolas.hpp"

#include "racing/obj_bola.hpp"
#include "racing/snowball_lanes.hpp"

namespace nevoria {

void objCreadorBolas::armRandomLane() {
  setTimer(engine().random().range(0, kLanes - 1), kInterval);
}

void objCreadorBolas::onTimer(int n) {
  if (n < 0 || n >= kLanes) return;
  const race::SnowballLanes& lanes = race::snowballLanes(engine().scene().name);
  const auto& at = lanes.spawn[static_cast<std::size_t>(n)];
  engine().create<objBola>(at.x, at.y);
  armRandomLane();
}

}  // namespace nevoria
