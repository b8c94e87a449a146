#pragma once
// How the 900 × 506 picture sits in a window of any size: scaled to fit
// whole, centred, with the spare sides filled by a soft, darkened
// continuation of the picture's edge (never plain black). Positions are in
// the window's output pixels (the drawable, which a high-DPI window makes
// larger than its size in points).

#include <vector>

#include "runtime/types.hpp"

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

/// A rectangle in whole output pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

/// How one spare side is filled: the picture's outermost pixels facing it
/// (`edge`, relative to the picture's top-left corner) are shrunk to
/// `blurCells` cells along the edge and stretched over the side (`side`,
/// in the window), which blurs them; then bands of black from `shadeInner`
/// to `shadeOuter` opacity darken it towards the window's border.
struct SideFill {
  PixelRect edge;
  PixelRect side;
  bool vertical = false;  ///< a side above or below (the edge is a row)
  int blurCells = 1;
  std::vector<PixelRect> bands;
  std::vector<double> bandAlpha;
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
  /// The picture's rectangle in whole output pixels.
  [[nodiscard]] PixelRect picture() const;
  /// How each spare side is filled (none when the picture fills the window).
  [[nodiscard]] std::vector<SideFill> sides() const;

  static constexpr int kEdgePixels = 2;   ///< how thick a strip of the picture's edge is read
  static constexpr int kEdgeInset = 4;    ///< how far inside the border (its last pixels may be partly drawn)
  static constexpr int kOverlap = 2;      ///< how far a side reaches over the picture's border
  static constexpr int kBlurPixels = 24;  ///< output pixels per blurred cell along the edge
  static constexpr int kShadeBands = 16;
  static constexpr double kShadeInner = 0.35;
  static constexpr double kShadeOuter = 0.7;

 private:
  double scale_ = 1;
  double left_ = 0;
  double top_ = 0;
  double logicalWidth_ = kViewWidth;
  double logicalHeight_ = kViewHeight;
  double outputWidth_ = kViewWidth;
  double outputHeight_ = kViewHeight;
};

}  // namespace rt
