/*
 * Each button works from its own table entry: its look on creation, its skin when tapped.
 */
#include "racing/obj_select_personaje.hpp"

#include "racing/obj_selecciona_personaje.hpp"

namespace nevoria {

namespace race {
bool listed(const Character& c, const GameState& s) {
  // The null test comes first because Santa's entry has no flag to read.
  return c.owned == nullptr || s.*c.owned == 1;
}
}  // namespace race

void objSelectPersonaje::onCreate() {
  setImage(character().image);
  setImageSpeed(0);
  setScale(character().scale);
}

void objSelectPersonaje::onPress(int /*touch*/) {
  if (auto* select = engine().first<objSeleccionaPersonaje>()) select->mark(*this);
  click();
  state().TrineoCarreras = character().skin;
}

}  // namespace nevoria
