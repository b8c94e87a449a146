/*
 * Runs a waiting elf from creation to its end, which is either a tap with a decorated cookie in
 * stock or the end of its patience. Both ends are counted in the shared objOrdenes, whose
 * decoradas the decorate station fills.
 */
#include "levels/bakery/obj_duende_galletas.hpp"

#include "levels/bakery/bakery_look.hpp"
#include "levels/bakery/obj_avisos_hornea_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objDuendeEsperando::onCreate() {
  setImage(image_);
  setScale(kScale);
  tiempo_ = kPatience;
  hp_ = kHp;
  hpmax_ = kHp;
  setTimer(0, kSecond);
}

void objDuendeEsperando::onTimer(int n) {
  if (n != 0) return;
  // Tested before the countdown drops, so a patience of N lasts N + 1 firings: N to reach 0 and
  // one more to leave.
  if (tiempo_ == 0) {
    if (auto* orders = engine().first<objOrdenes>()) orders->molesto += 1;
    playSound("soundDuendeMolesto");
    destroy();
    return;
  }
  hp_ -= kHpPerSecond;
  tiempo_ -= 1;
  setTimer(0, kSecond);
}

void objDuendeEsperando::onPress(int /*touch*/) {
  auto* orders = engine().first<objOrdenes>();
  if (orders == nullptr) return;
  // The tap itself takes the cookie, so one decorated cookie serves one elf.
  if (orders->decoradas > 0) {
    orders->decoradas -= 1;
    orders->entregadas += 1;
    playSound("soundComerGalletas");
    destroy();
  } else {
    objAvisosHorneaGalletas::show(*this, bakery::kNotDecorated);
  }
}

void objDuendeEsperando::onDrawOverlay(rt::Painter& p) const {
  // The left edge stays put and the width follows hp: half of hpmax_ draws half of kBarWidth.
  p.stretched(kBar, 0, x() - barLeft_, y() - kBarUp, hp_ / hpmax_ * kBarWidth, kBarHeight);
}

void objDuendeEsperando::describe(rt::FieldSink& sink) const {
  sink.number("tiempo", tiempo_);
  sink.number("hp", hp_);
  sink.number("hpmax", hpmax_);
  sink.number("bar_x", kBarWidth);
  sink.number("bar_y", kBarHeight);
}

}  // namespace nevoria
