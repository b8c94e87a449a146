/*
 * Works out one scale and one offset in fit, which the conversions between output and logical
 * positions then share.
 */
#include "runtime/backend/common/letterbox.hpp"

#include <algorithm>

namespace rt {

Letterbox Letterbox::fit(double outputWidth, double outputHeight, double logicalWidth, double logicalHeight) {
  Letterbox box;
  // Keeps the divisions below from a zero size; the caller gets the default box.
  if (logicalWidth <= 0 || logicalHeight <= 0) return box;
  box.logicalWidth_ = logicalWidth;
  box.logicalHeight_ = logicalHeight;
  // A window shrunk to nothing (minimised) keeps a usable, tiny scale.
  const double w = std::max(outputWidth, 1.0);
  const double h = std::max(outputHeight, 1.0);
  // The tighter side decides: 1800 × 1100 for 900 × 506 gives min(2, 2.17) = 2, so left is 0 and
  // top is (1100 - 1012) / 2 = 44.
  box.scale_ = std::min(w / logicalWidth, h / logicalHeight);
  box.left_ = (w - logicalWidth * box.scale_) / 2;
  box.top_ = (h - logicalHeight * box.scale_) / 2;
  return box;
}

Point Letterbox::toLogical(double px, double py) const {
  return Point{(px - left_) / scale_, (py - top_) / scale_};
}

Point Letterbox::toPixels(double lx, double ly) const {
  return Point{left_ + lx * scale_, top_ + ly * scale_};
}

bool Letterbox::contains(double px, double py) const {
  // The left and top edges count as inside, the right and bottom ones as outside.
  return px >= left_ && px < left_ + width() && py >= top_ && py < top_ + height();
}

Point Letterbox::toLogicalClamped(double px, double py) const {
  Point p = toLogical(px, py);
  p.x = std::clamp(p.x, 0.0, logicalWidth_);
  p.y = std::clamp(p.y, 0.0, logicalHeight_);
  return p;
}

}  // namespace rt
