/*
 * Chooses the image once, at creation, and on a tap queues the store scene.
 */
#include "frontend/title/obj_tienda.hpp"

#include "core/game_state.hpp"
#include "frontend/title/title_look.hpp"

namespace nevoria {

void objTienda::onCreate() {
  setImage(title::languageImage<objTienda>(spanish()));
}

void objTienda::onPress(int /*touch*/) {
  if (state().SOUND == 1) {
    // This comes before click(), or it would silence the click too.
    stopAllSounds();
    click();
  }
  if (!engine().inScene("rInicio")) removeEvery(kBannerClass);
  gotoSceneAfter("rTienda");
}

}  // namespace nevoria
