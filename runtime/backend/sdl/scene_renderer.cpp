/*
 * Paints one frame in two passes over the same draw list. The first pass only names the pictures
 * to the image cache, which then makes them together; the second draws. Both go through walk and
 * the same draw methods, told apart by naming_, so both must place and cull alike. Without spare
 * sides, or without a target texture, the second pass goes straight to the current target;
 * otherwise it fills frame_, which is copied to the picture's place and then sampled for the
 * sides.
 */
#include "runtime/backend/sdl/scene_renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/backend/sdl/image_cache.hpp"
#include "runtime/backend/sdl/text_cache.hpp"
#include "runtime/manifest.hpp"

namespace rt {

namespace {

constexpr double kOpaque = 255;

// Clamping comes first because a Uint8 would wrap: 1.2 would give 306 and end up as 50. Half
// opacity gives 127.5, which rounds to 128.
Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * kOpaque));
}

}  // namespace

// The renderer must still exist here, since SDL_DestroyRenderer frees its textures itself.
SceneRenderer::~SceneRenderer() {
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  if (edge_ != nullptr) SDL_DestroyTexture(edge_);
}

void SceneRenderer::draw(const DrawList& list, const Letterbox& box) {
  naming_ = true;
  walk(list, box);
  naming_ = false;
  // This has to stay between the two walks: the wanted list is complete only after the first, and
  // the second fetches its pictures with get.
  images_.makeWanted();
  const PixelRect p = box.picture();
  SDL_Texture* frame = box.sides().empty() ? nullptr : frameTexture(p.w, p.h);
  if (frame == nullptr) {
    walk(list, box);
    return;
  }
  // The target is remembered rather than assumed to be the window, so a caller that draws into a
  // texture of its own gets it back.
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame);
  // Inside the texture the picture starts at its own corner, so the letterbox is fitted anew to
  // the picture's size instead of keeping the window's margins.
  walk(list, Letterbox::fit(box.width(), box.height(), box.logicalWidth(), box.logicalHeight()));
  SDL_SetRenderTarget(renderer_, screen);
  // The whole target is blackened first, so a side that drawSides cannot fill stays black instead
  // of showing an old frame.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect dst{p.x, p.y, p.w, p.h};
  SDL_RenderCopy(renderer_, frame, nullptr, &dst);
  drawSides(frame, box);
}

// Keeps one texture and remakes it only when the size changes. On null the sizes go back to 0 and
// the next call tries again; draw then paints directly and leaves the sides black.
SDL_Texture* SceneRenderer::frameTexture(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  if (frame_ != nullptr && frameW_ == w && frameH_ == h) return frame_;
  if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  frame_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE
               ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)
               : nullptr;
  frameW_ = frame_ != nullptr ? w : 0;
  frameH_ = frame_ != nullptr ? h : 0;
  return frame_;
}

void SceneRenderer::drawSides(SDL_Texture* frame, const Letterbox& box) {
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  for (const SideFill& side : box.sides()) {
    // The edge shrunk to a few cells along it (a blur), then stretched over the side.
    const int cw = side.vertical ? side.blurCells : 1;
    const int ch = side.vertical ? 1 : side.blurCells;
    // One texture serves both directions and only grows: after a side of 8×1 cells, one of 1×6
    // makes it 8×6, and both fit from then on. Each side uses just its top left cells.
    if (edge_ == nullptr || edgeW_ < cw || edgeH_ < ch) {
      if (edge_ != nullptr) SDL_DestroyTexture(edge_);
      edgeW_ = std::max(edgeW_, cw);
      edgeH_ = std::max(edgeH_, ch);
      edge_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, edgeW_, edgeH_);
      // The target has not been switched yet, so leaving here needs no restoring.
      if (edge_ == nullptr) return;
      // Linear filtering turns the few cells into a smooth gradient when they are stretched;
      // nearest would show them as blocks.
      SDL_SetTextureScaleMode(edge_, SDL_ScaleModeLinear);
    }
    const SDL_Rect from{side.edge.x, side.edge.y, side.edge.w, side.edge.h};
    const SDL_Rect cells{0, 0, cw, ch};
    SDL_SetRenderTarget(renderer_, edge_);
    SDL_RenderCopy(renderer_, frame, &from, &cells);
    SDL_SetRenderTarget(renderer_, screen);
    const SDL_Rect to{side.side.x, side.side.y, side.side.w, side.side.h};
    SDL_RenderCopy(renderer_, edge_, &cells, &to);
    // The bands darken what was just stretched, so they come after the copy. bandAlpha is read by
    // the same index and needs an entry for each band.
    for (std::size_t b = 0; b < side.bands.size(); ++b) {
      const PixelRect& r = side.bands[b];
      const SDL_Rect band{r.x, r.y, r.w, r.h};
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alphaByte(side.bandAlpha[b]));
      SDL_RenderFillRect(renderer_, &band);
    }
  }
}

// The null given while naming is what makes drawLayer and drawImage stop before they touch the
// renderer.
SDL_Texture* SceneRenderer::picture(const ImageInfo& image, int frame, double scale) {
  if (!naming_) return images_.get(image, frame, scale);
  images_.want(image, frame, scale);
  return nullptr;
}

void SceneRenderer::walk(const DrawList& list, const Letterbox& box) {
  const SDL_Rect picture{static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top())),
                         static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height()))};
  if (!naming_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &picture);
  }
  // Set in the naming pass too, because drawImage culls by these edges and would otherwise ask for
  // pictures by the limits of an earlier walk.
  clipLeft_ = picture.x;
  clipTop_ = picture.y;
  clipRight_ = picture.x + picture.w;
  clipBottom_ = picture.y + picture.h;

  // The origin is chosen so that the view's corner lands on the picture's corner: with left 100,
  // viewX 40 and scale 2 it is 20, and world x 40 falls at 20 + 80 = 100.
  const Space world{box.left() - list.viewX * box.scale(), box.top() - list.viewY * box.scale(), box.scale()};
  for (const LayerDraw& layer : list.layers) drawLayer(layer, list, world);
  for (const DrawItem& item : list.world) drawItem(item, world);
  // The overlay's width is stretched over the logical width: 640 units on a logical 1280 give a
  // factor of 2. A width of zero or less means no extra scaling, which also avoids dividing by
  // zero.
  const double overlayScale = list.overlayWidth > 0 ? box.logicalWidth() / list.overlayWidth : 1;
  const Space overlay{box.left(), box.top(), box.scale() * overlayScale};
  for (const DrawItem& item : list.overlay) drawItem(item, overlay);
  if (!naming_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::drawLayer(const LayerDraw& layer, const DrawList& list, const Space& world) {
  const ImageInfo* image = layer.image;
  if (image == nullptr || image->width <= 0 || image->height <= 0) return;
  SDL_Texture* texture = picture(*image, 0, world.scale);
  if (texture == nullptr) return;
  // Alpha stays set on a cached texture, so a faded item that used the same picture would
  // otherwise fade the layer.
  SDL_SetTextureAlphaMod(texture, 255);
  forEachTile(layer, list, world, [&](const PlacedRect& r) {
    const SDL_FRect dst{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                        static_cast<float>(r.h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  });
}

void SceneRenderer::drawItem(const DrawItem& item, const Space& space) {
  // Only images come from the image cache; texts and boxes have nothing to name.
  if (naming_ && item.kind != DrawItem::Kind::Image) return;
  switch (item.kind) {
    case DrawItem::Kind::Image:
      drawImage(item, space);
      return;
    case DrawItem::Kind::Text:
      drawText(item, space);
      return;
    case DrawItem::Kind::Rect:
      drawBox(item, space);
      return;
  }
}

void SceneRenderer::drawImage(const DrawItem& item, const Space& space) {
  const std::optional<PlacedRect> r = placeImage(item, space);
  if (!r) return;
  const SDL_FRect dst{static_cast<float>(r->x), static_cast<float>(r->y), static_cast<float>(r->w),
                      static_cast<float>(r->h)};
  // Culling comes before picture, so an image wholly outside the picture is neither made nor
  // fetched. One that merely touches an edge counts as outside.
  if (dst.x >= clipRight_ || dst.y >= clipBottom_ || dst.x + dst.w <= clipLeft_ || dst.y + dst.h <= clipTop_)
    return;
  SDL_Texture* texture = picture(*item.image, item.frame, neededScale(*item.image, *r));
  if (texture == nullptr) return;
  int flip = SDL_FLIP_NONE;
  if (r->flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (r->flipY) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureAlphaMod(texture, alphaByte(item.alpha));
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// The text is rendered at its final pixel size and copied unscaled. item.x is the left edge,
// middle or right edge, depending on the alignment. Rounding to whole pixels keeps filtering from
// softening the letters: a centred text 41 wide at x 100 starts at 79.5 and is drawn at 80.
void SceneRenderer::drawText(const DrawItem& item, const Space& space) {
  const int size = static_cast<int>(std::lround(fonts_.baseSize(item.font) * space.scale));
  const TextCache::Text* text = texts_.get(item.font, size, item.colour, item.align, item.text);
  if (text == nullptr) return;
  double x = space.originX + item.x * space.scale;
  if (item.align == Align::Centre) x -= text->width / 2.0;
  if (item.align == Align::Right) x -= text->width;
  const SDL_FRect dst{static_cast<float>(std::round(x)),
                      static_cast<float>(std::round(space.originY + item.y * space.scale)),
                      static_cast<float>(text->width), static_cast<float>(text->height)};
  SDL_SetTextureAlphaMod(text->texture, alphaByte(item.alpha));
  SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
}

void SceneRenderer::drawBox(const DrawItem& item, const Space& space) {
  if (item.alpha <= 0) return;
  const PlacedRect r = placeBox(item, space);
  const SDL_FRect dst{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                      static_cast<float>(r.h)};
  SDL_SetRenderDrawColor(renderer_, item.colour.r, item.colour.g, item.colour.b, alphaByte(item.alpha));
  SDL_RenderFillRectF(renderer_, &dst);
}

}  // namespace rt
