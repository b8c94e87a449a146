/*
 * Each step compares whether Santa overlaps the arrow with what enFlechaVerde remembers, and acts
 * when the two disagree, so a visit makes one button instead of one per frame. burst() ends that
 * cycle and leaves timer 0 to destroy the arrow.
 */
#include "levels/village/obj_flecha_verde.hpp"

#include "levels/village/obj_boton_dejar.hpp"
#include "levels/village/obj_santa_aventura.hpp"
#include "levels/village/village_look.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objFlechaVerde::onCreate() {
  setImage(kImage);
  setDepth(village::kArrowDepth);
}

void objFlechaVerde::onStep() {
  // After burst() the overlap is no longer tested, so stepping off neither resets enFlechaVerde
  // nor removes a button from here.
  if (entregada_) return;
  rt::Engine& e = engine();
  const bool santaHere = e.placeMeeting<objSantaAventura>(*this, x(), y()) != nullptr;
  if (santaHere && enFlechaVerde == 0) {
    enFlechaVerde = 1;
    auto* button = e.create<objBotonDejar>(e.viewX() + kLeaveDx, e.viewY() + kLeaveDy);
    button->setScale(kLeaveScale);
    button->setDepth(village::kLeaveDepth);
  } else if (!santaHere && enFlechaVerde == 1) {
    enFlechaVerde = 0;
    e.removeAll<objBotonDejar>();
  }
}

void objFlechaVerde::burst() {
  entregada_ = true;
  setImage(kFireworks);
  setFrame(kFireworksFrame);
  setImageSpeed(kFireworksAnimation);
  setTimer(0, kBurstFrames);
}

void objFlechaVerde::onTimer(int n) {
  if (n == 0) destroy();
}

void objFlechaVerde::describe(rt::FieldSink& sink) const {
  sink.number("enFlechaVerde", enFlechaVerde);
  sink.number("entregada", entregada_ ? 1 : 0);
}

}  // namespace nevoria
