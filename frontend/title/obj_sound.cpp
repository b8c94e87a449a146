#include "frontend/title/obj_sound.hpp"

#include "core/game_state.hpp"
#include "core/save_file.hpp"

namespace nevoria {

void objSound::onCreate() {
  setImage(state().SOUND == 1 ? kImageOn : kImageOff);
}

void objSound::onPress(int /*touch*/) {
  if (state().SOUND == 1) {
    setImage(kImageOff);
    stopAllSounds();
    state().SOUND = 0;
    save().cambiar_sonido();
    return;
  }
  // Sound is switched on first, so that the click and the music play.
  state().SOUND = 1;
  click();
  if (engine().inScene("rInicio")) playSound("soundInicio", true);
  setImage(kImageOn);
  save().cambiar_sonido();
}

}  // namespace nevoria
