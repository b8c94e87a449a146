/*
 * Merges the connected controllers into one steering value and two buttons, and passes vibrations
 * on to the browser. The sample method keeps the strongest steering it finds and compares the
 * merged buttons with a_ and start_, left by the call before, to make key events.
 */
#include "runtime/backend/web/web_pads.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

#include "runtime/types.hpp"

namespace rt {

namespace {

// The standard mapping's buttons.
constexpr int kA = 0, kStart = 9, kUp = 12, kDown = 13, kLeft = 14, kRight = 15;

double axis(double v) {
  // Values past the dead zone are clamped but not rescaled: 0.2 gives 0, 0.3 stays 0.3 and 1.2
  // becomes 1.
  if (!std::isfinite(v) || std::abs(v) < WebPads::kDeadZone) return 0;
  return v < -1 ? -1 : v > 1 ? 1 : v;
}

}  // namespace

// Plain old script: emscripten's own minifier reads this (no ?. nor for-of).
EM_JS(void, nv_vibrate, (int ms), {
  try {
    if (navigator.vibrate) navigator.vibrate(ms);
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < pads.length; i++) {
      var actuator = pads[i] && pads[i].vibrationActuator;
      if (!actuator || !actuator.playEffect) continue;
      var done =
          actuator.playEffect('dual-rumble', {duration : ms, strongMagnitude : 0.6, weakMagnitude : 0.4});
      // The try block does not catch a promise that is rejected later, so the rejection is
      // swallowed here.
      if (done && done.catch) done.catch(function(){});
    }
  } catch (e) {
    // A refusal (no touch yet, no actuator) is no fault.
  }
});

PadState WebPads::sample(std::vector<KeyEvent>& events) {
  PadState out;
  bool a = false, start = false;
  if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
    const int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count; ++i) {
      EmscriptenGamepadEvent pad{};
      if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || pad.connected == 0) continue;
      auto pressed = [&pad](int b) { return b < pad.numButtons && pad.digitalButton[b] != 0; };
      PadState s{pad.numAxes > 0 ? axis(pad.axis[0]) : 0, pad.numAxes > 1 ? axis(pad.axis[1]) : 0};
      const double dx = (pressed(kRight) ? 1 : 0) - (pressed(kLeft) ? 1 : 0);
      const double dy = (pressed(kDown) ? 1 : 0) - (pressed(kUp) ? 1 : 0);
      // A pressed d-pad replaces the stick instead of adding to it; opposite directions cancel out
      // and leave the stick in charge.
      if (dx != 0 || dy != 0) s = PadState{dx, dy};
      if (std::hypot(s.x, s.y) > std::hypot(out.x, out.y)) out = s;
      a = a || pressed(kA);
      start = start || pressed(kStart);
    }
  }
  // Only a change makes an event. A held on two controllers is one press, let go when both are up,
  // and a failed sample reads as released.
  if (a != a_) events.push_back(KeyEvent{keys::kEnter, a});
  if (start != start_) events.push_back(KeyEvent{keys::kSpace, start});
  a_ = a;
  start_ = start;
  return out;
}

void WebPads::vibrate(int milliseconds) {
  nv_vibrate(milliseconds);
}

}  // namespace rt
