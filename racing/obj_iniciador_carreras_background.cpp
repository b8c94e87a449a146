/*
 * Stops the background's scrolling when timer 0, set at creation, runs out.
 */
#include "racing/obj_iniciador_carreras_background.hpp"

#include "racing/race_scenes.hpp"

namespace nevoria {

void objIniciadorCarrerasBackground::onTimer(int n) {
  if (n == 0) race::setBackgroundSpeed(engine(), 0);
}

}  // namespace nevoria
