/*
 * Takes the player from an end panel or a pause menu to the title, both buttons sharing one action
 * behind their virtual key.
 */
#include "frontend/level_frame/obj_salir.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/leave_buttons.hpp"

namespace nevoria {

namespace {
void exitToTitle(GameObject& button) {
  frame::leaveSteps(button);
  button.engine().gotoScene(frame::kTitleScene);
}
}  // namespace

void objSalir::onCreate() {
  setImage(pick(frame::kExitImages.spanish, frame::kExitImages.english));
  // The key lies on the overlay but this button in the world, so its position is converted; the
  // key does not follow a later move of the view.
  frame::addKeyOverImage(*this, kKey, engine().overlayX(x()), engine().overlayY(y()), kKeyLeft, kKeyUp);
}

void objSalir::onKeyPress(int code) {
  if (code == kKey) exitToTitle(*this);
}

void objSalirMenu::onCreate() {
  setImage(pick(frame::kExitImages.spanish, frame::kExitImages.english));
  setDepth(frame::kPausePartsDepth);
  frame::addKeyOverImage(*this, kKey, x(), y(), kKeyLeft, kKeyUp);
}

void objSalirMenu::onKeyPress(int code) {
  if (code == kKey) exitToTitle(*this);
}

}  // namespace nevoria
