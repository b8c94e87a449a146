/*
 * Runs the shared leaving steps on a tap, with their default banner handling, and then schedules
 * the next scene.
 */
#include "frontend/level_frame/obj_siguiente.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/leave_buttons.hpp"

namespace nevoria {

void objSiguiente::onCreate() {
  setImage(pick(frame::kNextImages.spanish, frame::kNextImages.english));
}

void objSiguiente::onPress(int /*touch*/) {
  frame::leaveSteps(*this);
  gotoNextSceneAfter();
}

}  // namespace nevoria
