/*
 * Turns one frame's draw lists and advertising cards into the flat number list the page draws
 * from. begin empties the list and writes the header, so it comes first; scene and ads then
 * append, and later commands paint over earlier ones. Pictures and texts are named by ids from
 * images_ and texts_. scene sets the clip bounds that image tests, so items are placed only after
 * them.
 */
#include "runtime/backend/web/web_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/backend/common/desktop_ads.hpp"
#include "runtime/backend/web/web_images.hpp"
#include "runtime/backend/web/web_texts.hpp"
#include "runtime/manifest.hpp"

namespace rt {

namespace {
constexpr double kOpaque = 255;
}  // namespace

void WebCanvas::put(std::initializer_list<double> values) {
  for (double v : values) out_.push_back(static_cast<float>(v));
}

void WebCanvas::begin(int width, int height, int soundTick) {
  out_.clear();
  put({static_cast<double>(width), static_cast<double>(height), static_cast<double>(soundTick)});
}

void WebCanvas::scene(const DrawList& list, const Letterbox& box) {
  clipLeft_ = std::floor(box.left());
  clipTop_ = std::floor(box.top());
  clipRight_ = clipLeft_ + std::ceil(box.width());
  clipBottom_ = clipTop_ + std::ceil(box.height());
  put({kClip, clipLeft_, clipTop_, clipRight_ - clipLeft_, clipBottom_ - clipTop_});
  // Shifts the origin so the view's corner lands on the box's: with left 100, scale 2 and viewX 30
  // the origin is 40, and x 30 comes out at 40 + 60 = 100.
  const DrawSpace world{box.left() - list.viewX * box.scale(), box.top() - list.viewY * box.scale(),
                        box.scale()};
  for (const LayerDraw& layer : list.layers) {
    if (layer.image == nullptr) continue;
    const int bitmap = images_.get(*layer.image, 0, world.scale);
    forEachTile(layer, list, world, [&](const PlacedRect& r) {
      put({kImage, double(bitmap), r.x, r.y, r.w, r.h, 1, 0});
    });
  }
  for (const DrawItem& i : list.world) item(i, world);
  // Fits the overlay's own width to the box: a logical width of 400 over an overlay of 800 gives
  // 0.5. An overlay width of zero or less keeps 1 and avoids the division.
  const double overlayScale = list.overlayWidth > 0 ? box.logicalWidth() / list.overlayWidth : 1;
  const DrawSpace overlay{box.left(), box.top(), box.scale() * overlayScale};
  for (const DrawItem& i : list.overlay) item(i, overlay);
  // The sides lie outside the picture, so the clip has to end before they are drawn.
  put({kUnclip});
  const PixelRect p = box.picture();
  for (const SideFill& side : box.sides()) {
    // The edge strip is measured from the picture's corner, so p is added below; the side is
    // already in canvas pixels.
    const PixelRect& e = side.edge;
    const PixelRect& s = side.side;
    put({kSide, double(p.x + e.x), double(p.y + e.y), double(e.w), double(e.h), double(s.x), double(s.y),
         double(s.w), double(s.h), double(side.blurCells), side.vertical ? 1.0 : 0.0});
    for (std::size_t b = 0; b < side.bands.size(); ++b) {
      const PixelRect& r = side.bands[b];
      this->box(kFill, r.x, r.y, r.w, r.h, kBlack, side.bandAlpha[b]);
    }
  }
}

void WebCanvas::item(const DrawItem& i, const DrawSpace& space) {
  switch (i.kind) {
    case DrawItem::Kind::Image:
      image(i, space);
      return;
    case DrawItem::Kind::Text:
      text(i, space);
      return;
    case DrawItem::Kind::Rect:
      if (i.alpha <= 0) return;
      const PlacedRect r = placeBox(i, space);
      box(kFill, r.x, r.y, r.w, r.h, i.colour, i.alpha);
      return;
  }
}

void WebCanvas::image(const DrawItem& i, const DrawSpace& space) {
  const std::optional<PlacedRect> r = placeImage(i, space);
  if (!r) return;
  // Tested before the bitmap is fetched, so a picture wholly outside the clip asks for none; one
  // that only touches an edge counts as outside.
  if (r->x >= clipRight_ || r->y >= clipBottom_ || r->x + r->w <= clipLeft_ || r->y + r->h <= clipTop_)
    return;
  const int bitmap = images_.get(*i.image, i.frame, neededScale(*i.image, *r));
  const double flip = (r->flipX ? 1 : 0) + (r->flipY ? 2 : 0);
  put({kImage, double(bitmap), r->x, r->y, r->w, r->h, std::clamp(i.alpha, 0.0, 1.0), flip});
}

void WebCanvas::text(const DrawItem& i, const DrawSpace& space) {
  const int id =
      texts_.get(texts_.family(i.font), texts_.pixelSize(i.font, space.scale), i.colour, i.align, i.text);
  if (id == 0) return;
  put({kText, double(id), std::round(space.originX + i.x * space.scale),
       std::round(space.originY + i.y * space.scale), std::clamp(i.alpha, 0.0, 1.0)});
}

void WebCanvas::box(Op op, double x, double y, double w, double h, Colour c, double alpha) {
  put({double(op), x, y, w, h, double(c.r), double(c.g), double(c.b), std::clamp(alpha, 0.0, 1.0)});
}

void WebCanvas::ads(const DesktopAds& ads, int width, int height, const std::string& language) {
  // The cards are drawn through fill, outline and centredText below, which append to the same
  // list.
  drawAdCards(*this, ads, ads.videoFramesLeft(), width, height, language);
}

void WebCanvas::fill(const Box& b, CardColour c) {
  box(kFill, b.left, b.top, b.right - b.left, b.bottom - b.top, Colour{c.r, c.g, c.b}, c.a / kOpaque);
}

void WebCanvas::outline(const Box& b, CardColour c) {
  box(kEdge, b.left, b.top, b.right - b.left, b.bottom - b.top, Colour{c.r, c.g, c.b}, c.a / kOpaque);
}

void WebCanvas::centredText(const std::string& words, double centreX, double top, double size, Colour ink) {
  // The size is rounded and kept at one pixel or more: 0.3 rounds to 0 and becomes 1.
  const int id = texts_.get(WebTexts::kStandInFamily, std::max(1, static_cast<int>(std::lround(size))), ink,
                            Align::Centre, words);
  if (id != 0) put({kText, double(id), std::round(centreX), std::round(top), 1});
}

}  // namespace rt
