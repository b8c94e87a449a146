/*
 * Takes its image from the language at creation; a tap ends the title music, clicks and queues the
 * run.
 */
#include "frontend/title/obj_trineo_extremo.hpp"

#include "frontend/title/title_look.hpp"

namespace nevoria {

void objTrineoExtremo::onCreate() {
  setImage(title::languageImage<objTrineoExtremo>(spanish()));
}

void objTrineoExtremo::onPress(int /*touch*/) {
  stopSound("soundInicio");
  click();
  gotoSceneAfter("rTrineoExtremo");
}

}  // namespace nevoria
