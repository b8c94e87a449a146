#pragma once
// The input a backend hands the engine for one frame. Touch positions are
// in overlay coordinates.

#include <vector>

namespace rt {

struct TouchEvent {
  enum class Kind { Press, Move, Release };
  int touch = 0;  // 0 is the first finger down (and the left mouse button)
  Kind kind = Kind::Press;
  double x = 0;
  double y = 0;
};

struct KeyEvent {
  int code = 0;
  bool down = true;
};

/// A game controller's steering: its left stick or d-pad, each axis from
/// -1 to 1 (right and down positive); 0, 0 without a controller.
struct PadState {
  double x = 0;
  double y = 0;
  friend bool operator==(const PadState&, const PadState&) = default;
};

struct InputFrame {
  std::vector<TouchEvent> touches;
  std::vector<KeyEvent> keys;
  /// The controller's steering this frame (held, like a touch's position).
  PadState pad;
  [[nodiscard]] bool empty() const { return touches.empty() && keys.empty(); }
};

struct TouchState {
  bool down = false;
  double x = 0;
  double y = 0;
};

}  // namespace rt
