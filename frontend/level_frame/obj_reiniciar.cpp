/*
 * Gives the end-panel and pause-menu retry buttons one shared action, reached by a tap on the
 * first and a key press on the second.
 */
#include "frontend/level_frame/obj_reiniciar.hpp"

#include "frontend/level_frame/frame_look.hpp"
#include "frontend/level_frame/leave_buttons.hpp"

namespace nevoria {

namespace {
void retry(GameObject& button) {
  frame::leaveSteps(button);
  button.engine().restartScene();
}
}  // namespace

void objReiniciar::onCreate() {
  setImage(pick(frame::kRetryImages.spanish, frame::kRetryImages.english));
}

void objReiniciar::onPress(int /*touch*/) {
  retry(*this);
}

void objReiniciarMenu::onCreate() {
  setImage(pick(frame::kRetryImages.spanish, frame::kRetryImages.english));
  setDepth(frame::kPausePartsDepth);
  // The position is passed unconverted because this button is drawn on the overlay.
  frame::addKeyOverImage(*this, kKey, x(), y(), kKeyLeft, kKeyUp);
}

void objReiniciarMenu::onKeyPress(int code) {
  if (code == kKey) retry(*this);
}

}  // namespace nevoria
