#pragma once
// How the 900 × 506 picture sits in a window of any size: scaled to fit
// whole, centred, with bars on the two spare sides. Positions are in the
// window's output pixels (the drawable, which a high-DPI window makes larger
// than its size in points).

#include "runtime/types.hpp"

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

class Letterbox {
 public:
  /// The fit of a logical picture into an output of w × h pixels.
  static Letterbox fit(double outputWidth, double outputHeight, double logicalWidth = kViewWidth,
                       double logicalHeight = kViewHeight);

  /// Output pixels per logical pixel.
  [[nodiscard]] double scale() const { return scale_; }
  /// The picture's top-left corner and size, in output pixels.
  [[nodiscard]] double left() const { return left_; }
  [[nodiscard]] double top() const { return top_; }
  [[nodiscard]] double width() const { return logicalWidth_ * scale_; }
  [[nodiscard]] double height() const { return logicalHeight_ * scale_; }
  [[nodiscard]] double logicalWidth() const { return logicalWidth_; }
  [[nodiscard]] double logicalHeight() const { return logicalHeight_; }

  [[nodiscard]] Point toLogical(double px, double py) const;
  [[nodiscard]] Point toPixels(double lx, double ly) const;
  /// Whether an output pixel lies on the picture (not on a bar).
  [[nodiscard]] bool contains(double px, double py) const;
  /// The logical point nearest to an output pixel that lies on the picture.
  [[nodiscard]] Point toLogicalClamped(double px, double py) const;

 private:
  double scale_ = 1;
  double left_ = 0;
  double top_ = 0;
  double logicalWidth_ = kViewWidth;
  double logicalHeight_ = kViewHeight;
};

}  // namespace rt
