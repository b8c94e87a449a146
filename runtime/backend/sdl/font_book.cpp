/*
 * Opens fonts on demand and keeps up to kMaxOpen of them, closing the least recently used to make
 * room. A returned font stays owned by the book and is valid only until a later call closes it, so
 * callers should not hold on to it.
 */
#include "runtime/backend/sdl/font_book.hpp"

#include <SDL_ttf.h>

#include <algorithm>

#include "runtime/services/log.hpp"

namespace rt {

namespace {
constexpr int kMaxPixelSize = 1000;
}  // namespace

FontBook::~FontBook() {
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
}

TTF_Font* FontBook::font(const std::string& name, int pixelSize) {
  const FontFace face = table_.face(name);
  const Key key{face.file.string(), std::clamp(pixelSize, 1, kMaxPixelSize)};
  if (auto it = open_.find(key); it != open_.end()) {
    // Moves the entry to the front without copying it, so the iterator in open_ stays valid.
    uses_.splice(uses_.begin(), uses_, it->second.use);
    return it->second.font;
  }
  TTF_Font* font = TTF_OpenFont(key.first.c_str(), key.second);
  if (font == nullptr && key.first != FontTable::kFallbackFile) {
    if (log_ != nullptr) log_->once("font file " + key.first + " does not open: " + TTF_GetError());
    // The fallback is stored under the wanted file's key, so the failing file is not tried again
    // while that entry stays open.
    font = TTF_OpenFont(FontTable::kFallbackFile, key.second);
  }
  if (font == nullptr) {
    if (log_ != nullptr) log_->once(std::string("no font opens, texts are not drawn: ") + TTF_GetError());
    return nullptr;
  }
  if (open_.size() >= kMaxOpen) {
    const Key oldest = uses_.back();
    uses_.pop_back();
    TTF_CloseFont(open_.at(oldest).font);
    open_.erase(oldest);
  }
  uses_.push_front(key);
  open_.emplace(key, Open{font, uses_.begin()});
  return font;
}

}  // namespace rt
