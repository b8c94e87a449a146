/*
 * Computes where the picture sits in the output and how the spare space around it is filled. fit
 * sets one scale and the margins, and the conversions between output pixels and logical units rest
 * on these. picture rounds the result to whole pixels, and sides builds its strips, fills and
 * shade bands from that rectangle.
 */
#include "runtime/backend/common/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

Letterbox Letterbox::fit(double outputWidth, double outputHeight, double logicalWidth, double logicalHeight) {
  Letterbox box;
  // Without a positive logical size the default box is returned, whose scale of 1 keeps the
  // division in toLogical valid.
  if (logicalWidth <= 0 || logicalHeight <= 0) return box;
  box.logicalWidth_ = logicalWidth;
  box.logicalHeight_ = logicalHeight;
  // A window shrunk to nothing (minimised) keeps a usable, tiny scale.
  const double w = std::max(outputWidth, 1.0);
  const double h = std::max(outputHeight, 1.0);
  box.outputWidth_ = w;
  box.outputHeight_ = h;
  // The smaller ratio keeps the whole picture visible: an output of 1200 by 506 for a picture of
  // 900 by 506 gives scale 1, left 150 and top 0.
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
  return px >= left_ && px < left_ + width() && py >= top_ && py < top_ + height();
}

Point Letterbox::toLogicalClamped(double px, double py) const {
  Point p = toLogical(px, py);
  p.x = std::clamp(p.x, 0.0, logicalWidth_);
  p.y = std::clamp(p.y, 0.0, logicalHeight_);
  return p;
}

}  // namespace rt

namespace rt {

PixelRect Letterbox::picture() const {
  // Rounded outwards so that partly covered pixels count: a picture from 10.4 to 110.4 gets x 10
  // and width 101.
  const int x = static_cast<int>(std::floor(left_));
  const int y = static_cast<int>(std::floor(top_));
  return PixelRect{x, y, static_cast<int>(std::ceil(left_ + width())) - x,
                   static_cast<int>(std::ceil(top_ + height())) - y};
}

namespace {

// Bands of growing darkness from the picture's edge out to the border.
void shade(SideFill& fill, bool towardsStart) {
  const PixelRect s = fill.side;
  const int span = fill.vertical ? s.h : s.w;
  for (int b = 0; b < Letterbox::kShadeBands; ++b) {
    // Multiplying before dividing makes the bands meet without gaps. A span under 16 pixels leaves
    // some of them empty, and those are skipped.
    const int from = span * b / Letterbox::kShadeBands;
    const int to = span * (b + 1) / Letterbox::kShadeBands;
    if (to <= from) continue;
    // Band 0 touches the picture; the start side grows towards 0.
    const int lo = towardsStart ? span - to : from;
    PixelRect band =
        fill.vertical ? PixelRect{s.x, s.y + lo, s.w, to - from} : PixelRect{s.x + lo, s.y, to - from, s.h};
    // Runs from 0 to 1, so the opacity is 0.35 at band 0 and 0.7 at band 15.
    const double t = Letterbox::kShadeBands > 1 ? double(b) / (Letterbox::kShadeBands - 1) : 0;
    fill.bands.push_back(band);
    fill.bandAlpha.push_back(Letterbox::kShadeInner + (Letterbox::kShadeOuter - Letterbox::kShadeInner) * t);
  }
}

}  // namespace

std::vector<SideFill> Letterbox::sides() const {
  std::vector<SideFill> out;
  const PixelRect p = picture();
  if (p.w <= 0 || p.h <= 0) return out;
  const int outW = static_cast<int>(std::lround(outputWidth_));
  const int outH = static_cast<int>(std::lround(outputHeight_));
  // A picture under 8 pixels on its smaller side is read from a strip one pixel thick.
  const int edge = std::max(1, std::min(kEdgePixels, std::min(p.w, p.h) / 4));
  const int inX = std::min(kEdgeInset, (p.w - edge) / 2), inY = std::min(kEdgeInset, (p.h - edge) / 2);
  auto add = [&](PixelRect edgeRect, PixelRect side, bool vertical, bool towardsStart) {
    if (side.w <= 0 || side.h <= 0) return;
    SideFill fill{edgeRect, side, vertical, std::max(1, (vertical ? side.w : side.h) / kBlurPixels), {}, {}};
    shade(fill, towardsStart);
    out.push_back(std::move(fill));
  };
  // Each side reaches kOverlap pixels into the picture, over its border's
  // partly drawn pixels.
  const int ox = std::min(kOverlap, inX), oy = std::min(kOverlap, inY);
  // Since ox is at most inX, a side does not cover the strip it is read from. With the output of
  // 1200 by 506 the left side is 152 wide, and its strip starts 4 pixels into the picture.
  if (p.x > 0) add({inX, 0, edge, p.h}, {0, p.y, p.x + ox, p.h}, false, true);
  if (outW > p.x + p.w)
    add({p.w - inX - edge, 0, edge, p.h}, {p.x + p.w - ox, p.y, outW - p.x - p.w + ox, p.h}, false, false);
  if (p.y > 0) add({0, inY, p.w, edge}, {0, 0, outW, p.y + oy}, true, true);
  if (outH > p.y + p.h)
    add({0, p.h - inY - edge, p.w, edge}, {0, p.y + p.h - oy, outW, outH - p.y - p.h + oy}, true, false);
  return out;
}

}  // namespace rt
