#pragma once
// Game controllers in the browser, through the Gamepad API (the page's
// navigator.getGamepads, sampled once a frame): the first controller's left
// stick (past a dead zone) or d-pad is the pad's steering; A (button 0) is
// Enter, Start (button 9) is Space, as on the desktop. A vibration goes to
// navigator.vibrate and to each controller's rumble.

#include <vector>

#include "runtime/input.hpp"

namespace rt {

class WebPads {
 public:
  static constexpr double kDeadZone = 0.25;

  /// Samples the controllers: their steering now, and the keys their
  /// buttons pressed or let go since the last sample.
  PadState sample(std::vector<KeyEvent>& events);
  static void vibrate(int milliseconds);

 private:
  bool a_ = false;
  bool start_ = false;
};

}  // namespace rt
