/*
 * Draws a text into a texture once and hands that back for as long as it keeps being asked for.
 * get looks the text up by everything that changes its pixels and stamps it with the current
 * frame; endFrame counts the frames and destroys what has gone stale. The textures belong to the
 * cache, which must be destroyed before its renderer.
 */
#include "runtime/backend/sdl/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include "runtime/backend/sdl/font_book.hpp"

namespace rt {

namespace {

int wrappedAlign(Align align) {
  switch (align) {
    case Align::Centre:
      return TTF_WRAPPED_ALIGN_CENTER;
    case Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case Align::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::~TextCache() {
  clear();
}

void TextCache::clear() {
  for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
  texts_.clear();
}

const TextCache::Text* TextCache::get(const std::string& font, int pixelSize, Colour colour, Align align,
                                      const std::string& text) {
  if (text.empty() || pixelSize < 1) return nullptr;
  const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
  Key key{font, pixelSize, rgb, static_cast<int>(align), text};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* f = fonts_.font(font, pixelSize);
  if (f == nullptr) return nullptr;
  // The alignment is state of the font, so it is set before each render.
  TTF_SetFontWrappedAlign(f, wrappedAlign(align));
  // Wrapping width 0: lines break at '\n' only.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}, 0);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Text made{texture, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Map nodes do not move, so the pointer stays good until this entry is erased.
  return &texts_.emplace(std::move(key), made).first->second;
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last used in frame 10 goes when frame_ reaches 101, as 91 > 90.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt
