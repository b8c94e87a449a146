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
  clipLeft_ = picture.x;
  clipTop_ = picture.y;
  clipRight_ = picture.x + picture.w;
  clipBottom_ = picture.y + picture.h;

  const Space world{box.left() - list.viewX * box.scale(), box.top() - list.viewY * box.scale(), box.scale()};
  for (const LayerDraw& layer : list.layers) drawLayer(layer, list, world);
  for (const DrawItem& item : list.world) drawItem(item, world);
  const double overlayScale = list.overlayWidth > 0 ? box.logicalWidth() / list.overlayWidth : 1;
  const Space overlay{box.left(), box.top(), box.scale() * overlayScale};
  for (const DrawItem& item : list.overlay) drawItem(item, overlay);
  if (!naming_) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Tiles at offsetX + k × width across, k × height down, over the view.
void SceneRenderer::drawLayer(const LayerDraw& layer, const DrawList& list, const Space& world) {
  const ImageInfo* image = layer.image;
  if (image == nullptr || image->width <= 0 || image->height <= 0) return;
  SDL_Texture* texture = picture(*image, 0, world.scale);
  if (texture == nullptr) return;
  SDL_SetTextureAlphaMod(texture, 255);
  const double w = image->width, h = image->height;
  const double firstX = layer.offsetX + std::floor((list.viewX - layer.offsetX) / w) * w;
  const double firstY = std::floor(list.viewY / h) * h;
  for (double y = firstY; y < list.viewY + list.viewHeight; y += h) {
    for (double x = firstX; x < list.viewX + list.viewWidth; x += w) {
      // Whole pixels edge to edge, so no seam shows between tiles.
      const double left = std::floor(world.originX + x * world.scale);
      const double top = std::floor(world.originY + y * world.scale);
      const double right = std::floor(world.originX + (x + w) * world.scale);
      const double bottom = std::floor(world.originY + (y + h) * world.scale);
      const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                          static_cast<float>(bottom - top)};
      SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    }
  }
}

void SceneRenderer::drawItem(const DrawItem& item, const Space& space) {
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
  const ImageInfo* image = item.image;
  if (image == nullptr || item.alpha <= 0 || image->width <= 0 || image->height <= 0) return;
  double left = 0, top = 0, width = 0, height = 0;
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
  if (width == 0 || height == 0) return;
  // A negative size mirrors the picture about its origin.
  int flip = SDL_FLIP_NONE;
  if (width < 0) {
    left += width;
    width = -width;
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (height < 0) {
    top += height;
    height = -height;
    flip |= SDL_FLIP_VERTICAL;
  }
  const SDL_FRect dst{static_cast<float>(space.originX + left * space.scale),
                      static_cast<float>(space.originY + top * space.scale),
                      static_cast<float>(width * space.scale), static_cast<float>(height * space.scale)};
  if (dst.x >= clipRight_ || dst.y >= clipBottom_ || dst.x + dst.w <= clipLeft_ || dst.y + dst.h <= clipTop_)
    return;
  const double needed = std::max(dst.w / image->width, dst.h / image->height);
  SDL_Texture* texture = picture(*image, item.frame, needed);
  if (texture == nullptr) return;
  SDL_SetTextureAlphaMod(texture, alphaByte(item.alpha));
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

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
  // A box of negative size reaches back from its corner.
  const double left = std::min(item.x, item.x + item.width);
  const double top = std::min(item.y, item.y + item.height);
  const double w = std::fabs(item.width);
  const double h = std::fabs(item.height);
  const SDL_FRect dst{static_cast<float>(space.originX + left * space.scale),
                      static_cast<float>(space.originY + top * space.scale),
                      static_cast<float>(w * space.scale), static_cast<float>(h * space.scale)};
  SDL_SetRenderDrawColor(renderer_, item.colour.r, item.colour.g, item.colour.b, alphaByte(item.alpha));
  SDL_RenderFillRectF(renderer_, &dst);
}

}  // namespace rt
