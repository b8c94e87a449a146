/*
 * Flies one descent step as a chain of two timers, started by a tap that uses up the Right
 * button's arming. The sleigh is looked up afresh at each stage, since a crash or the time-up can
 * remove it in between.
 */
#include "levels/landing/obj_boton_abajo.hpp"

#include "levels/landing/landing_look.hpp"
#include "levels/landing/obj_derecha_aterrizar.hpp"
#include "levels/landing/obj_trineo_aterrizar.hpp"

namespace nevoria {

namespace {
constexpr double kDown = 270, kDownRight = 315;
constexpr double kAnimation = 1;
}  // namespace

void objBotonAbajo::tapped() {
  rt::Engine& e = engine();
  playSound(landing::kButtonSound);
  auto* right = e.first<objDerechaAterrizar>();
  if (right == nullptr || right->aterrizar != 1) return;
  // Spent at once, so a second Down tap needs another Right tap.
  right->aterrizar = 0;
  if (auto* sleigh = e.first<objTrineoAterrizar>()) {
    sleigh->setMotion(kDown, kDescent);
    sleigh->showDown(kAnimation);
  }
  // Straight: 2 frames x 12 = 24 px down. Slant: 5 x 12 = 60 px at 45 degrees, about 42 down and
  // 42 right.
  setTimer(kStraightEnds, kStraightFrames);
}

void objBotonAbajo::onTimer(int n) {
  auto* sleigh = engine().first<objTrineoAterrizar>();
  if (sleigh == nullptr) return;
  if (n == kStraightEnds) {
    sleigh->setMotion(kDownRight, kDescent);
    setTimer(kSlantEnds, kSlantFrames);
  } else if (n == kSlantEnds) {
    sleigh->stop();
    sleigh->showNormal(kAnimation);
  }
}

}  // namespace nevoria
