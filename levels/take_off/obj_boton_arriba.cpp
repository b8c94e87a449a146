/*
 * Runs a lift as a chain of two timers: a press starts the rise and sets timer 0, which starts the
 * sink and sets timer 1, which stops the sleigh. The press reads the Right button's tap count to
 * decide whether a lift is allowed, and leaves ElevarArriba at 1 for that button to use up. The
 * sleigh is looked up again at each step, so the chain ends if it is gone.
 */
#include "levels/take_off/obj_boton_arriba.hpp"

#include "levels/take_off/obj_boton_derecha.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/take_off_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr double kUp = 90, kDown = 270;
constexpr double kAnimation = 1;
}  // namespace

void objBotonArriba::onCreate() {
  setDepth(take_off::kButtonDepth);
  ElevarArriba = 0;
  setImage(kImage);
  setFrame(0);
  setImageSpeed(0);
}

void objBotonArriba::glow(double animation) {
  setFrame(0);
  setImageSpeed(animation);
}

void objBotonArriba::onRelease(int /*touch*/) {
  setFrame(kRestFrame);
  setImageSpeed(0);
}

void objBotonArriba::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  playSound(take_off::kLiftSound);
  setFrame(0);
  setImageSpeed(0);
  const objBotonDerecha* right = e.first<objBotonDerecha>();
  auto* sleigh = e.first<objDespegarTrineo>();
  if (right == nullptr || right->Derecha < objBotonDerecha::kLiftTap || sleigh == nullptr) return;
  sleigh->showUp(kAnimation);
  sleigh->setMotion(kUp, kRise);
  setTimer(kRiseEnds, kRiseFrames);
  ElevarArriba = 1;
}

void objBotonArriba::onTimer(int n) {
  auto* sleigh = engine().first<objDespegarTrineo>();
  if (sleigh == nullptr) return;
  if (n == kRiseEnds) {
    // The rise covers about 3 × 10 = 30 px and the sink gives back 1 × 10, so an undisturbed lift
    // gains about 20 px.
    sleigh->setMotion(kDown, kSink);
    sleigh->showDown(kAnimation);
    setTimer(kSinkEnds, kSinkFrames);
  } else if (n == kSinkEnds) {
    sleigh->stop();
    sleigh->showNormal(kAnimation);
  }
}

void objBotonArriba::describe(rt::FieldSink& sink) const {
  sink.number("ElevarArriba", ElevarArriba);
}

}  // namespace nevoria
