#pragma once
// How a freely steered character reads the stick, one axis at a time: the
// larger push decides (sideways on a tie), each push a fraction of the
// stick's reach times the character's speed on that axis, and nothing moves
// while the horizontal push is 0 (a stick held exactly up or down).

namespace nevoria {

class objAreaControl;

struct StickStep {
  /// The heading, as the characters number it.
  enum Heading { kStill = 0, kDown = 1, kUp = 2, kLeft = 3, kRight = 4 };
  int heading = kStill;
  /// This frame's move.
  double dx = 0;
  double dy = 0;

  [[nodiscard]] bool still() const { return heading == kStill; }
  [[nodiscard]] bool sideways() const { return heading == kLeft || heading == kRight; }
};

/// Where a freely steered character may go: beyond a bound it is pushed
/// back each frame, by sidePush sideways and verticalPush up or down.
struct SoftBounds {
  double left, right, top, bottom;
  double sidePush, verticalPush;
  /// This frame's push for a character at (x, y) ({0, 0} inside).
  [[nodiscard]] StickStep pushBack(double x, double y) const;
};

/// The step for a push (x, y) of the stick.
StickStep stickStep(double x, double y, double sideSpeed, double verticalSpeed);
/// The step for the stick's present push (no stick: still).
StickStep stickStep(const objAreaControl* stick, double sideSpeed, double verticalSpeed);

}  // namespace nevoria
