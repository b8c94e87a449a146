/*
 * Ends the level through take_off::lose when the inherited count runs out.
 */
#include "levels/take_off/obj_tiempo_despegar.hpp"

#include "levels/take_off/take_off_end.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objTiempoDespegar::onCreate() {
  objRelojPasos::onCreate();
  seacabotiempo = timeUpImage();
}

void objTiempoDespegar::timeUp() {
  // lose removes objTiempoDespegar, this clock included, and that ends the base class's test of
  // the count.
  take_off::lose(*this, seacabotiempo, kRetryX, kRetryY);
}

void objTiempoDespegar::describe(rt::FieldSink& sink) const {
  objRelojPasos::describe(sink);
  sink.text("seacabotiempo", seacabotiempo);
}

}  // namespace nevoria
