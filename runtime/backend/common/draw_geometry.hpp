#pragma once
// Where a frame's draw items land on the display, for every backend that
// draws them: a coordinate space's origin and scale, the rectangle of an
// image (mirrored by a negative size), of a filled box, the tiles of a
// background layer, and the size of picture worth making for an image
// (quarter-octave scale buckets, so a picture is never much larger than it
// is drawn, nor blurred by enlarging).

#include <functional>
#include <optional>

#include "runtime/draw_list.hpp"

namespace rt {

/// Where a coordinate space lands on the display: pixel = origin + v * scale.
struct DrawSpace {
  double originX = 0;
  double originY = 0;
  double scale = 1;
};

/// A rectangle in display pixels; an image's is mirrored when flipped.
struct PlacedRect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
  bool flipX = false;
  bool flipY = false;
};

// The scale buckets' table, the one the page's scale.js copies (a test
// compares the two): quarter octaves from a sixteenth to eight times, no
// side past kMaxSide, and a hair's tolerance so that a scale of exactly a
// bucket is that bucket.
namespace scale_bucket {
inline constexpr int kPerOctave = 4;
inline constexpr int kMin = -4 * kPerOctave;  // 1/16
inline constexpr int kMax = 3 * kPerOctave;   // 8x
inline constexpr double kMaxSide = 4096;
inline constexpr double kTolerance = 1e-9;
/// The bucket for drawing an image of natural size w × h at `scale` pixels
/// per natural pixel: the smallest at least that large, within kMaxSide.
int forScale(double scale, double naturalWidth, double naturalHeight);
double scaleOf(int bucket);
}  // namespace scale_bucket

/// The display rectangle of an image item (null when it draws nothing:
/// no image, no size, fully transparent).
std::optional<PlacedRect> placeImage(const DrawItem& item, const DrawSpace& space);
/// The display rectangle of a filled box (a negative size reaches back).
PlacedRect placeBox(const DrawItem& item, const DrawSpace& space);
/// Each tile of a background layer over the view, in whole display pixels
/// edge to edge (so no seam shows between tiles).
void forEachTile(const LayerDraw& layer, const DrawList& list, const DrawSpace& world,
                 const std::function<void(const PlacedRect&)>& tile);
/// The pixels per natural pixel an image drawn into `rect` needs.
double neededScale(const ImageInfo& image, const PlacedRect& rect);

}  // namespace rt
