/*
 * Sends in a gift from the right on a randomly drawn lane each time its single timer runs out,
 * restyles all gifts in the scene, and sets the timer again.
 */
#include "xtreme/obj_creador_regalos_extremo.hpp"

#include "racing/obj_regalos_carrera.hpp"
#include "runtime/fields.hpp"

namespace nevoria {

void objCreadorRegalosExtremo::onTimer(int n) {
  if (n != kTimer) return;
  rt::Engine& e = engine();
  const int look = e.random().range(0, 2);
  const int lane = e.random().range(0, 2);
  posicion_ = lane;
  e.create<objRegalosCarrera>(kSpawnX, kLanes[lane]);
  for (objRegalosCarrera* gift : e.all<objRegalosCarrera>()) {
    gift->setImage(kImage);
    gift->setFrame(look);
    // The frame number is a choice of look, so the animation must stand still or the gift would
    // run through the looks.
    gift->setImageSpeed(0);
    gift->setScale(kScale);
  }
  setTimer(kTimer, kInterval);
}

void objCreadorRegalosExtremo::describe(rt::FieldSink& sink) const {
  sink.number("posicion", posicion_);
}

}  // namespace nevoria
