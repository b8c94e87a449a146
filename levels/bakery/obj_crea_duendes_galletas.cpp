/*
 * Each firing of timer 0 makes one elf and then sets the next wait from the served count in
 * objOrdenes.
 */
#include "levels/bakery/obj_crea_duendes_galletas.hpp"

#include "levels/bakery/obj_duende_galletas.hpp"
#include "levels/bakery/obj_ordenes.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objCreaDuendesGalletas::onTimer(int n) {
  if (n != 0) return;
  rt::Engine& e = engine();
  const int spot = e.random().range(0, kSpots - 1);
  i_ = spot;
  const double x = kRowX + kSpotWidth * spot;
  // Spot 3, for example, gives x = 300 + 50 * 3 = 450 and, being odd, objDuendeGalletas.
  if (spot % 2 == 0) {
    e.create<objDuendeGalletasIzq>(x, kRowY);
  } else {
    e.create<objDuendeGalletas>(x, kRowY);
  }
  const objOrdenes* orders = e.first<objOrdenes>();
  // Without an objOrdenes the slow pace holds.
  const bool fast = orders != nullptr && orders->entregadas >= kServedForFast;
  setTimer(0, fast ? kFast : kSlow);
}

void objCreaDuendesGalletas::describe(rt::FieldSink& sink) const {
  sink.number("i", i_);
}

}  // namespace nevoria
