/*
 * Turns a stick position into a focus move and picks which of a list of boxes the focus goes to
 * next. Neither function keeps state: the caller passes in the current index and gets the new one
 * back. Boxes are compared by their middles alone, so size and overlap play no part.
 */
#include "runtime/focus.hpp"

#include <cmath>
#include <limits>

namespace rt {

namespace {

constexpr double kHalfWay = 0.5;
// How far off the asked direction a target may lie: 60 degrees either side.
const double kCone = std::cos(60.0 * 3.14159265358979323846 / 180.0);

struct Middle {
  double x, y;
};
Middle middleOf(const Box& b) {
  return Middle{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

}  // namespace

FocusMove focusMoveOf(double x, double y) {
  if (std::abs(x) < kHalfWay && std::abs(y) < kHalfWay) return FocusMove::None;
  // On a tie the horizontal axis wins: (0.7, -0.7) gives Right.
  if (std::abs(x) >= std::abs(y)) return x < 0 ? FocusMove::Left : FocusMove::Right;
  return y < 0 ? FocusMove::Up : FocusMove::Down;
}

int moveFocus(const std::vector<Box>& pictures, int current, FocusMove move, const Box& bounds) {
  const int count = static_cast<int>(pictures.size());
  // An index past the end becomes -1; a negative one comes back unchanged.
  if (count == 0 || move == FocusMove::None) return current < count ? current : -1;
  if (current < 0 || current >= count) {
    if (move == FocusMove::Next) return 0;
    // The picture nearest the screen's middle.
    const Middle centre = middleOf(bounds);
    int best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
      const Middle m = middleOf(pictures[static_cast<std::size_t>(i)]);
      const double d = std::hypot(m.x - centre.x, m.y - centre.y);
      if (d < nearest) {
        nearest = d;
        best = i;
      }
    }
    return best;
  }
  if (move == FocusMove::Next) return (current + 1) % count;
  const double dx = move == FocusMove::Left ? -1 : move == FocusMove::Right ? 1 : 0;
  const double dy = move == FocusMove::Up ? -1 : move == FocusMove::Down ? 1 : 0;
  const Middle from = middleOf(pictures[static_cast<std::size_t>(current)]);
  // With no box inside the cone the focus stays put; only Next wraps round.
  int best = current;
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < count; ++i) {
    if (i == current) continue;
    const Middle m = middleOf(pictures[static_cast<std::size_t>(i)]);
    const double vx = m.x - from.x, vy = m.y - from.y;
    const double length = std::hypot(vx, vy);
    // A box with the same middle has no direction, and its zero length would be divided by below.
    if (length <= 0) continue;
    const double along = (vx * dx + vy * dy) / length;
    if (along < kCone) continue;
    // Straight ahead counts nearer than the same distance aslant.
    const double score = length * (2 - along);
    // A box 100 straight ahead scores 100 and beats one 80 away with along 0.6, which scores 112.
    // Equal scores keep the lower index.
    if (score < nearest) {
      nearest = score;
      best = i;
    }
  }
  return best;
}

}  // namespace rt
