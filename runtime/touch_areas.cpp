#include "runtime/touch_areas.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// One axis of an area: grown about the picture's middle to `min`, slid
// inside [lo, hi] where the space allows, never off the picture.
void grow(double& a, double& b, double min, double lo, double hi) {
  if (b - a >= min) return;
  const double mid = (a + b) / 2;
  double from = mid - min / 2;
  double to = mid + min / 2;
  if (from < lo) {
    to += lo - from;
    from = lo;
  } else if (to > hi) {
    from -= to - hi;
    to = hi;
  }
  a = std::min(a, from);
  b = std::max(b, to);
}

}  // namespace

double distanceTo(const Box& box, double x, double y) {
  const double dx = std::max({box.left - x, 0.0, x - box.right});
  const double dy = std::max({box.top - y, 0.0, y - box.bottom});
  return std::hypot(dx, dy);
}

std::vector<Box> touchAreas(const std::vector<Box>& pictures, double minSide, const Box& bounds) {
  std::vector<Box> grown;
  grown.reserve(pictures.size());
  for (const Box& p : pictures) {
    Box a = p;
    grow(a.left, a.right, minSide, bounds.left, bounds.right);
    grow(a.top, a.bottom, minSide, bounds.top, bounds.bottom);
    grown.push_back(a);
  }
  std::vector<Box> out = grown;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Box& p = pictures[i];
    Box& a = out[i];
    for (std::size_t j = 0; j < pictures.size(); ++j) {
      const Box& q = pictures[j];
      // Pictures one over the other are told apart by the picture a touch is on.
      if (j == i || p.overlaps(q) || !grown[i].overlaps(grown[j])) continue;
      const double gapX = std::max(q.left - p.right, p.left - q.right);
      const double gapY = std::max(q.top - p.bottom, p.top - q.bottom);
      // Parted along the axis on which the pictures stand furthest apart.
      if (gapX >= gapY) {
        if (q.left >= p.right) {
          a.right = std::min(a.right, std::max(p.right, (p.right + q.left) / 2));
        } else {
          a.left = std::max(a.left, std::min(p.left, (q.right + p.left) / 2));
        }
      } else if (q.top >= p.bottom) {
        a.bottom = std::min(a.bottom, std::max(p.bottom, (p.bottom + q.top) / 2));
      } else {
        a.top = std::max(a.top, std::min(p.top, (q.bottom + p.top) / 2));
      }
    }
  }
  return out;
}

}  // namespace rt
