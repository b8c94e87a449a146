/*
 * Passes the sleigh's contact on to take_off::lose, with a message image picked for the language
 * at creation. As lose removes the sleigh, the zone needs no flag of its own against a second
 * loss.
 */
#include "levels/take_off/obj_no_despega.hpp"

#include "levels/take_off/obj_despegar_trineo.hpp"
#include "levels/take_off/take_off_end.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

objNoDespega::objNoDespega() {
  onCollision(&objNoDespega::touchSleigh);
}

void objNoDespega::onCreate() {
  noelevado = pick(kMessageEs, kMessageEn);
}

void objNoDespega::touchSleigh(objDespegarTrineo& /*sleigh*/) {
  take_off::lose(*this, noelevado, kRetryX, kRetryY);
}

void objNoDespega::describe(rt::FieldSink& sink) const {
  sink.text("noelevado", noelevado);
}

}  // namespace nevoria
