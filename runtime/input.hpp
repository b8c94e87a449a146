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

struct InputFrame {
  std::vector<TouchEvent> touches;
  std::vector<KeyEvent> keys;
  [[nodiscard]] bool empty() const { return touches.empty() && keys.empty(); }
};

struct TouchState {
  bool down = false;
  double x = 0;
  double y = 0;
};

}  // namespace rt
