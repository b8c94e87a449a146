#pragma once
// Composes words onto a picture: the box less a margin of kMarginShare of
// its smaller side on each edge, the words wrapped and shrunk to fit it
// (label_layout.hpp), every line centred, the block centred in the box,
// lines a font's own line spacing apart.

#include <string>

#include "runtime/types.hpp"

struct SDL_Surface;

namespace rt {

class FontBook;

class LabelComposer {
 public:
  static constexpr double kMarginShare = 0.06;

  explicit LabelComposer(FontBook& fonts) : fonts_(fonts) {}
  /// Draws `text` over `box` (pixels of `picture`, an RGBA surface),
  /// starting at `startSize` pixels.
  void compose(SDL_Surface* picture, const Box& box, const std::string& font, int startSize, Colour colour,
               const std::string& text);

 private:
  FontBook& fonts_;
};

}  // namespace rt
