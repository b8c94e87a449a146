/*
 * Removes itself at creation unless SantaCup is 1; otherwise a press stops the title music before
 * asking for the change to rCopaSanta.
 */
#include "frontend/title/obj_cup.hpp"

#include "core/game_state.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

void objCup::onCreate() {
  if (state().SantaCup != 1) {
    destroy();
    return;
  }
  setImage(title::languageImage<objCup>(spanish()));
}

void objCup::onPress(int /*touch*/) {
  stopSound("soundInicio");
  click();
  gotoSceneAfter("rCopaSanta");
}

}  // namespace nevoria
