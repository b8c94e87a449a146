/*
 * Pushes the sleigh down on contact and lets timer 0, restarted by each touch, end the drop.
 */
#include "levels/take_off/obj_limitador_arriba.hpp"

#include "levels/take_off/obj_despegar_trineo.hpp"

namespace nevoria {

objLimitadorArriba::objLimitadorArriba() {
  onCollision(&objLimitadorArriba::touchSleigh);
}

namespace {
constexpr double kDown = 270;
}  // namespace

void objLimitadorArriba::touchSleigh(objDespegarTrineo& sleigh) {
  sleigh.setMotion(kDown, kDrop);
  // At 5 px a frame for 20 frames, the sleigh sinks about 100 px after its last touch.
  setTimer(0, kDropFrames);
}

void objLimitadorArriba::onTimer(int n) {
  if (n != 0) return;
  // The sleigh is looked up afresh because take_off::lose may have removed it during the wait.
  if (auto* sleigh = engine().first<objDespegarTrineo>()) sleigh->stop();
}

}  // namespace nevoria
