/*
 * On a tap, runs the shared leaving steps first and then schedules the title, telling those steps
 * whether this is the cup hub.
 */
#include "frontend/level_frame/obj_regresar.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/leave_buttons.hpp"

namespace nevoria {

void objRegresar::onCreate() {
  setImage(pick(frame::kBackImages.spanish, frame::kBackImages.english));
}

void objRegresar::onPress(int /*touch*/) {
  frame::leaveSteps(*this, engine().inScene(frame::kCupHubScene));
  gotoSceneAfter(frame::kTitleScene);
}

}  // namespace nevoria
