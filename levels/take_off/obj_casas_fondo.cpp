/*
 * Each instance waits on timer 0, then slides off and creates its successor, whose onCreate starts
 * the next wait.
 */
#include "levels/take_off/obj_casas_fondo.hpp"

namespace nevoria {

namespace {
constexpr double kLeft = 180;
}  // namespace

void objCasasFondo::onCreate() {
  setImage(kImage);
  setTimer(0, kWait);
}

void objCasasFondo::onTimer(int n) {
  if (n != 0) return;
  setMotion(kLeft, kSlide);
  engine().create<objCasasFondo>(kNextX, kNextY);
}

void objCasasFondo::onStep() {
  // Testing the right edge keeps a house until all of it has left the scene.
  if (mask().right < 0) destroy();
}

}  // namespace nevoria
