/*
 * Removes itself at creation unless Niveles is 1; otherwise a press stops the title music before
 * asking for the change to rNiveles.
 */
#include "frontend/title/obj_niveles.hpp"

#include "core/game_state.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

void objNiveles::onCreate() {
  if (state().Niveles != 1) {
    destroy();
    return;
  }
  setImage(title::languageImage<objNiveles>(spanish()));
}

void objNiveles::onPress(int /*touch*/) {
  stopSound("soundInicio");
  click();
  gotoSceneAfter("rNiveles");
}

}  // namespace nevoria
