/*
 * Each frame is walked twice over the same draw list. The first walk touches no renderer state and
 * only tells the image cache which pictures are wanted; the cache then makes them in one go, and
 * the second walk draws with them. naming_ says which walk is running, and picture() is the one
 * place where the two ask the cache differently. Both walks must therefore reach picture() with
 * the same image, frame and scale.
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

// Out-of-range values are clamped before the conversion, so 1.2 gives 255 and not a wrapped byte;
// 0.5 gives 128.
Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * kOpaque));
}

}  // namespace

void SceneRenderer::draw(const DrawList& list, const Letterbox& box) {
  naming_ = true;
  walk(list, box);
  naming_ = false;
  images_.makeWanted();
  walk(list, box);
}

// The null returned while naming makes drawLayer and drawImage stop before their first SDL call,
// so neither needs a test of its own for the walk.
SDL_Texture* SceneRenderer::picture(const ImageInfo& image, int frame, double scale) {
  if (!naming_) return images_.get(image, frame, scale);
  images_.want(image, frame, scale);
  return nullptr;
}

void SceneRenderer::walk(const DrawList& list, const Letterbox& box) {
  const SDL_Rect picture{static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top())),
                         static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height()))};
  if (!naming_) {
    // The clear ignores the clip rectangle, which is how the bars around the picture become black
    // too.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &picture);
  }
  // Set in both walks, because drawImage skips what lies outside these edges and has to skip the
  // same items each time.
  clipLeft_ = picture.x;
  clipTop_ = picture.y;
  clipRight_ = picture.x + picture.w;
  clipBottom_ = picture.y + picture.h;

  // The origin is where world point 0,0 lands in the window. With the picture's left edge at 100,
  // a scale of 2 and viewX 30 it is 40, so an item at x 30 lands on 100, the left edge.
  const Space world{box.left() - list.viewX * box.scale(), box.top() - list.viewY * box.scale(), box.scale()};
  for (const LayerDraw& layer : list.layers) drawLayer(layer, list, world);
  for (const DrawItem& item : list.world) drawItem(item, world);
  // Stretches the overlay's own width over the picture's logical width: 400 units on a logical 800
  // gives 2. A width of zero or less falls back to 1 and so avoids the division.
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
  SDL_SetTextureAlphaMod(texture, 255);
  forEachTile(layer, list, world, [&](const PlacedRect& r) {
    const SDL_FRect dst{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                        static_cast<float>(r.h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  });
}

void SceneRenderer::drawItem(const DrawItem& item, const Space& space) {
  // Text and boxes need nothing from the image cache, so they wait for the drawing walk.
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
  // Off-picture images return before picture(), so they are never asked for or made.
  if (dst.x >= clipRight_ || dst.y >= clipBottom_ || dst.x + dst.w <= clipLeft_ || dst.y + dst.h <= clipTop_)
    return;
  SDL_Texture* texture = picture(*item.image, item.frame, neededScale(*item.image, *r));
  if (texture == nullptr) return;
  int flip = SDL_FLIP_NONE;
  if (r->flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (r->flipY) flip |= SDL_FLIP_VERTICAL;
  // The alpha stays on the texture, which other items may share, so it is set before each copy,
  // even for opaque ones.
  SDL_SetTextureAlphaMod(texture, alphaByte(item.alpha));
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawText(const DrawItem& item, const Space& space) {
  // Text is rendered at its final pixel size and copied unscaled; rounding the position below
  // keeps the glyphs on whole pixels.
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
