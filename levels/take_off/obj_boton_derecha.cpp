/*
 * Counts taps in Derecha and lets the count choose what a press adds to the plain push. The push
 * and its timer are set first, so the getaway can add to that speed and a leap can replace both.
 * The Up button reads Derecha to allow a lift and sets ElevarArriba, which the next press here
 * turns into a leap and clears.
 */
#include "levels/take_off/obj_boton_derecha.hpp"

#include "levels/take_off/ob_mensaje_del_juego.hpp"
#include "levels/take_off/obj_boton_arriba.hpp"
#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/take_off_look.hpp"
#include "levels/village/obj_duende.hpp"
#include "levels/workshop/obj_reno.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {

constexpr double kRight = 0, kUpRight = 45, kLeft = 180;
constexpr double kAnimation = 1;

// The sleigh's animation speed at the taps that quicken it.
struct Quickening {
  int tap;
  double animation;
};
constexpr Quickening kQuickenings[] = {{1, 2}, {4, 3}, {6, 7}};

}  // namespace

void objBotonDerecha::onCreate() {
  setDepth(take_off::kButtonDepth);
  Derecha = 0;
  setImage(kImage);
  setImageSpeed(kAnimation);
}

void objBotonDerecha::onRelease(int /*touch*/) {
  setFrame(kRestFrame);
  setImageSpeed(0);
}

void objBotonDerecha::onPress(int /*touch*/) {
  rt::Engine& e = engine();
  auto* sleigh = e.first<objDespegarTrineo>();
  playSound(take_off::kLiftSound);
  // Timer 0 does not undo this: after five taps the field scrolls 5 px a frame faster to the left,
  // even while the sleigh stands still.
  if (rt::Layer* field = e.background()) field->hspeed -= kPush;
  // Speed builds up only while taps come before timer 0 stops the sleigh: three quick taps from
  // rest give 3, but a tap after the stop gives 1 again. The heading is reset too, so a tap during
  // a lift turns its speed to the right.
  if (sleigh != nullptr) sleigh->setMotion(kRight, sleigh->speed() + kPush);
  setFrame(0);
  setImageSpeed(0);
  setTimer(kPushEnds, kPushFrames);
  Derecha += 1;
  for (const Quickening& q : kQuickenings) {
    if (Derecha == q.tap && sleigh != nullptr) sleigh->showNormalFromStart(q.animation);
  }
  // Equality makes the getaway happen once, while the lift step below repeats on each tap from the
  // 8th.
  if (Derecha == kGetawayTap) getaway();
  if (Derecha >= kLiftTap) readyToLift();
}

void objBotonDerecha::getaway() {
  rt::Engine& e = engine();
  playSound("soundDespegarTrineo");
  for (objDuendeCaminante* elf : e.all<objDuendeCaminante>()) {
    elf->setImage(kElfRunning);
    elf->setImageSpeed(kAnimation);
    elf->setMotion(kRight, kElfRun);
  }
  setTimer(kElfSlows, kElfJogAfter);
  for (objReno* reindeer : e.all<objReno>()) {
    reindeer->setImage(kReindeerLeft);
    reindeer->setImageSpeed(kReindeerAnimation);
    reindeer->setMotion(kLeft, kReindeerRun);
    // It runs off for good: its back-and-forth walk (timers 0 and 1) does
    // not turn it round.
    reindeer->stopTimer(0);
    reindeer->stopTimer(1);
  }
  setTimer(kReindeerGoes, kReindeerGone);
  if (auto* sleigh = e.first<objDespegarTrineo>()) {
    // The push has already added 1, so from rest the 7th tap gives 0 + 1 + 2 = 3, still ended by
    // timer 0.
    sleigh->setMotion(kRight, sleigh->speed() + kGetawayPush);
    sleigh->setImageSpeed(kGetawayAnimation);
  }
  e.create<obMensajeDelJuego>(kHintX, kHintY);
}

void objBotonDerecha::readyToLift() {
  rt::Engine& e = engine();
  auto* up = e.first<objBotonArriba>();
  if (up != nullptr) up->glow(kUpGlow);
  auto* sleigh = e.first<objDespegarTrineo>();
  if (sleigh == nullptr) return;
  sleigh->showNormalFromStart(kFlyingAnimation);
  // The leap overrides the push just made and shortens timer 0 from 15 frames to 10, for about 8 ×
  // 10 = 80 px along the diagonal.
  if (up != nullptr && up->ElevarArriba >= 1) {
    sleigh->setMotion(kUpRight, kLeapSpeed);
    setTimer(kPushEnds, kLeapFrames);
    sleigh->showUp(kLeapAnimation);
    up->ElevarArriba = 0;
  }
}

void objBotonDerecha::onTimer(int n) {
  rt::Engine& e = engine();
  if (n == kPushEnds) {
    if (auto* sleigh = e.first<objDespegarTrineo>()) sleigh->stop();
  } else if (n == kElfSlows) {
    for (objDuendeCaminante* elf : e.all<objDuendeCaminante>()) elf->setMotion(kRight, kElfJog);
  } else if (n == kReindeerGoes) {
    e.removeAll<objReno>();
  }
}

void objBotonDerecha::describe(rt::FieldSink& sink) const {
  sink.number("Derecha", Derecha);
}

}  // namespace nevoria
