/*
 * Turns draw items from game coordinates into display rectangles and chooses the size steps at
 * which pictures are scaled. Positions are multiplied by the space's scale and then shifted by its
 * origin. The rectangles come out with non-negative sizes when that scale is positive, mirroring
 * being kept apart as flip flags.
 */
#include "runtime/backend/common/draw_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/manifest.hpp"

namespace rt {

int scale_bucket::forScale(double scale, double naturalWidth, double naturalHeight) {
  // Written as a negated test so that NaN is caught too; log2 below needs a positive, finite
  // value.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  // Rounds up to the next step; the tolerance keeps a scale lying on a step from going one higher
  // through rounding error.
  int bucket = static_cast<int>(std::ceil(std::log2(scale) * kPerOctave - kTolerance));
  bucket = std::clamp(bucket, kMin, kMax);
  // The lower limit wins over the side limit: at kMin a huge picture may still exceed kMaxSide.
  const double side = std::max(naturalWidth, naturalHeight);
  while (bucket > kMin && side * scaleOf(bucket) > kMaxSide) --bucket;
  return bucket;
}

double scale_bucket::scaleOf(int bucket) {
  return std::exp2(static_cast<double>(bucket) / kPerOctave);
}

std::optional<PlacedRect> placeImage(const DrawItem& item, const DrawSpace& space) {
  const ImageInfo* image = item.image;
  if (image == nullptr || item.alpha <= 0 || image->width <= 0 || image->height <= 0) return std::nullopt;
  double left = 0, top = 0, width = 0, height = 0;
  // A stretched item is placed by its top-left corner, ignoring the image's origin and the scale
  // factors.
  if (item.stretched) {
    left = item.x;
    top = item.y;
    width = item.width;
    height = item.height;
  } else {
    left = item.x - image->originX * item.xscale;
    top = item.y - image->originY * item.yscale;
    width = image->width * item.xscale;
    height = image->height * item.yscale;
  }
  if (width == 0 || height == 0) return std::nullopt;
  // A negative size mirrors the picture about its origin.
  PlacedRect r;
  // With x 200, origin 20, width 100 and xscale -1, left 220 and width -100 become left 120 and
  // width 100, flipped.
  if (width < 0) {
    left += width;
    width = -width;
    r.flipX = true;
  }
  if (height < 0) {
    top += height;
    height = -height;
    r.flipY = true;
  }
  r.x = space.originX + left * space.scale;
  r.y = space.originY + top * space.scale;
  r.w = width * space.scale;
  r.h = height * space.scale;
  return r;
}

PlacedRect placeBox(const DrawItem& item, const DrawSpace& space) {
  const double left = std::min(item.x, item.x + item.width);
  const double top = std::min(item.y, item.y + item.height);
  return PlacedRect{space.originX + left * space.scale, space.originY + top * space.scale,
                    std::fabs(item.width) * space.scale, std::fabs(item.height) * space.scale};
}

// Tiles at offsetX + k × width across, k × height down, over the view.
void forEachTile(const LayerDraw& layer, const DrawList& list, const DrawSpace& world,
                 const std::function<void(const PlacedRect&)>& tile) {
  const ImageInfo* image = layer.image;
  if (image == nullptr || image->width <= 0 || image->height <= 0) return;
  const double w = image->width, h = image->height;
  // floor, unlike truncation, also starts at or before the view's edge when the difference is
  // negative.
  const double firstX = layer.offsetX + std::floor((list.viewX - layer.offsetX) / w) * w;
  const double firstY = std::floor(list.viewY / h) * h;
  for (double y = firstY; y < list.viewY + list.viewHeight; y += h) {
    for (double x = firstX; x < list.viewX + list.viewWidth; x += w) {
      // Both edges are rounded, not the size, so neighbouring tiles share an edge without gap or
      // overlap.
      const double left = std::floor(world.originX + x * world.scale);
      const double top = std::floor(world.originY + y * world.scale);
      const double right = std::floor(world.originX + (x + w) * world.scale);
      const double bottom = std::floor(world.originY + (y + h) * world.scale);
      tile(PlacedRect{left, top, right - left, bottom - top});
    }
  }
}

// The larger ratio serves both axes; the image's sides must not be zero.
double neededScale(const ImageInfo& image, const PlacedRect& rect) {
  return std::max(rect.w / image.width, rect.h / image.height);
}

}  // namespace rt
