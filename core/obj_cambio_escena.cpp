/*
 * Holds one scene change until a timer fires. A toScene, toNumber or toNext call stores the kind
 * of target and starts the timer; onTimer() then makes the matching engine call and removes the
 * object, so each serves one change.
 */
#include "core/obj_cambio_escena.hpp"

#include "runtime/fields.hpp"

namespace nevoria {

void objCambioEscena::toScene(const std::string& scene, double frames) {
  target_ = Target::Name;
  scene_ = scene;
  // A later call before the timer fires replaces the target, as there is only one.
  setTimer(kTimer, frames);
}

void objCambioEscena::toNumber(int number, double frames) {
  target_ = Target::Number;
  number_ = number;
  setTimer(kTimer, frames);
}

void objCambioEscena::toNext(double frames) {
  target_ = Target::Next;
  setTimer(kTimer, frames);
}

void objCambioEscena::onTimer(int n) {
  if (n != kTimer) return;
  switch (target_) {
    case Target::Name:
      engine().gotoScene(scene_);
      break;
    case Target::Number:
      engine().gotoScene(number_);
      break;
    case Target::Next:
      engine().gotoNextScene();
      break;
  }
  destroy();
}

void objCambioEscena::describe(rt::FieldSink& sink) const {
  switch (target_) {
    case Target::Name:
      sink.text("destino", scene_);
      break;
    case Target::Number:
      sink.number("destino", number_);
      break;
    case Target::Next:
      sink.text("destino", "next");
      break;
  }
}

}  // namespace nevoria
