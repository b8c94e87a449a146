/*
 * Turns the stick's offsets into a one-axis move for the frame, and a position beyond the bounds
 * into a push back.
 */
#include "frontend/joystick/stick_step.hpp"

#include "frontend/joystick/obj_area_control.hpp"

namespace nevoria {

StickStep stickStep(double x, double y, double sideSpeed, double verticalSpeed) {
  StickStep s;
  if (x == 0) return s;
  // Squares drop the signs: (-30, 20) compares 900 with 400, so the move is left at 30/55 of
  // sideSpeed.
  if (x * x >= y * y) {
    s.heading = x > 0 ? StickStep::kRight : StickStep::kLeft;
    s.dx = x / objAreaControl::kReachX * sideSpeed;
  } else {
    s.heading = y > 0 ? StickStep::kDown : StickStep::kUp;
    s.dy = y / objAreaControl::kReachY * verticalSpeed;
  }
  return s;
}

// A push leaves heading at kStill, so still() holds even when dx or dy is set.
StickStep SoftBounds::pushBack(double x, double y) const {
  StickStep s;
  if (x > right) {
    s.dx = -sidePush;
  } else if (x < left) {
    s.dx = sidePush;
  }
  if (y < top) {
    s.dy = verticalPush;
  } else if (y > bottom) {
    s.dy = -verticalPush;
  }
  return s;
}

StickStep stickStep(const objAreaControl* stick, double sideSpeed, double verticalSpeed) {
  if (stick == nullptr) return {};
  return stickStep(stick->ControlMovimientoX, stick->ControlMovimientoY, sideSpeed, verticalSpeed);
}

}  // namespace nevoria
