/*
 * Each firing of timer 0 makes one gift and rearms itself, so the spawner runs for as long as it
 * exists.
 */
#include "racing/obj_creador_regalos_carreras.hpp"

#include "racing/obj_regalos_carrera.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objCreadorRegalosCarreras::onTimer(int n) {
  if (n != 0) return;
  rt::Engine& e = engine();
  const int look = e.random().range(0, 2);
  const int lane = e.random().range(0, 2);
  posicion = lane;
  e.create<objRegalosCarrera>(kX, kLaneY[lane]);
  // Comes after the creation so that the new gift, which gets no look of its own above, is dressed
  // along with the older ones.
  for (objRegalosCarrera* gift : e.all<objRegalosCarrera>()) {
    gift->setImage(objRegalosCarrera::kImage);
    gift->setFrame(look);
    gift->setImageSpeed(0);
    gift->setScale(kScale);
  }
  setTimer(0, kInterval);
}

void objCreadorRegalosCarreras::describe(rt::FieldSink& sink) const {
  sink.number("posicion", posicion);
}

}  // namespace nevoria
