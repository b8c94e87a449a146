/*
 * Picks the pause title by language and gives it the depth shared by the menu parts.
 */
#include "frontend/level_frame/obj_pause_letras.hpp"

#include "frontend/level_frame/frame_look.hpp"

namespace nevoria {

void objPauseLetras::onCreate() {
  setImage(pick(frame::kPauseTitleImages.spanish, frame::kPauseTitleImages.english));
  setDepth(frame::kPausePartsDepth);
}

}  // namespace nevoria
