#pragma once
// Texts drawn as textures, rendered at the pixel size the window shows
// them and kept while they are drawn; a text not drawn for kKeepFrames
// frames is let go.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "runtime/types.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class FontBook;

class TextCache {
 public:
  static constexpr std::int64_t kKeepFrames = 90;

  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels
    int height = 0;
    std::int64_t lastUsed = 0;
  };

  TextCache(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of a text (lines broken at '\n', aligned among themselves
  /// by `align`); null for an empty text or when no font opens.
  const Text* get(const std::string& font, int pixelSize, Colour colour, Align align,
                  const std::string& text);
  /// After each drawn frame: lets go of the texts no longer drawn.
  void endFrame();
  void clear();

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, int, std::string>;
  SDL_Renderer* renderer_;
  FontBook& fonts_;
  std::map<Key, Text> texts_;
  std::int64_t frame_ = 0;
};

}  // namespace rt
