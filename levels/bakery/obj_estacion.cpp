/*
 * Runs a station's job as a small state machine: a tap checks the stock and raises enCurso_, the
 * job timer counts down, and its last firing lowers the flag and leaves the counters to the
 * derived class's finish. The recipe supplies images, sound and times.
 */
#include "levels/bakery/obj_estacion.hpp"

#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

namespace {
constexpr int kJobTimer = 0;
constexpr int kSoundTimer = 1;
}  // namespace

void objEstacion::onCreate() {
  setImage(pick(recipe_.images.spanish, recipe_.images.english));
}

void objEstacion::onPress(int /*touch*/) {
  auto* orders = engine().first<objOrdenes>();
  if (orders == nullptr) return;
  if (enCurso()) {
    objAvisosHorneaGalletas::show(*this, bakery::kPreparing);
    return;
  }
  if (!stockReady(*orders)) return;
  enCurso_ = 1;
  click();
  setTimer(kSoundTimer, recipe_.soundDelay);
  startAnimation();
  setTimer(kJobTimer, recipe_.step);
}

void objEstacion::onTimer(int n) {
  if (n == kSoundTimer) {
    playSound(recipe_.sound, false, recipe_.soundFrom);
    return;
  }
  if (n != kJobTimer) return;
  // With a countdown of 3 and a step of 30 the timer fires four times, at 3, 2, 1 and 0, so the
  // job lasts 4 × 30 = 120 frames.
  if (countdown_ > 0) {
    countdown_ -= 1;
    setTimer(kJobTimer, recipe_.step);
    return;
  }
  // Both are restored before finish, so the station can start again even when no objOrdenes is
  // there to take the result.
  enCurso_ = 0;
  countdown_ = recipe_.reset;
  if (auto* orders = engine().first<objOrdenes>()) finish(*orders);
}

void objEstacion::describe(rt::FieldSink& sink) const {
  sink.number(recipe_.countdownName, countdown_);
  sink.number("enCurso", enCurso_);
}

}  // namespace nevoria
