#pragma once
// A mouse button or a finger, going down, moving or lifting, at a position
// in the window's output pixels.

#include <cstdint>

namespace rt {

struct PointerId {
  enum class Source { Mouse, Finger };
  Source source = Source::Mouse;
  std::int64_t device = 0;  // the touch device of a finger
  std::int64_t finger = 0;
  friend bool operator==(const PointerId&, const PointerId&) = default;
};

struct PointerEvent {
  enum class Kind { Press, Move, Release };
  PointerId id;
  Kind kind = Kind::Press;
  double x = 0;
  double y = 0;
};

}  // namespace rt
