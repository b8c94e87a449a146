#pragma once
// Composes words onto a picture where placeLabel (label_layout.hpp) puts
// them, with the window's fonts.

#include <string>

#include "runtime/types.hpp"

struct SDL_Surface;

namespace rt {

class FontBook;

class LabelComposer {
 public:
  explicit LabelComposer(FontBook& fonts) : fonts_(fonts) {}
  /// Draws `text` over `box` (pixels of `picture`, an RGBA surface),
  /// starting at `startSize` pixels.
  void compose(SDL_Surface* picture, const Box& box, const std::string& font, int startSize, Colour colour,
               const std::string& text);

 private:
  FontBook& fonts_;
};

}  // namespace rt
