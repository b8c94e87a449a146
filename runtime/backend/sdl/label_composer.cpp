/*
 * Measures text with the window's fonts, lets placeLabel choose the size and line positions, then
 * renders each line and blends it onto the picture. FontMeasure is the link: the layout sees only
 * widths and heights, while compose asks for the same font again at the chosen size.
 */
#include "runtime/backend/sdl/label_composer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/backend/common/label_layout.hpp"
#include "runtime/backend/sdl/font_book.hpp"

namespace rt {

namespace {

class FontMeasure : public TextMeasure {
 public:
  FontMeasure(FontBook& fonts, const std::string& font) : fonts_(fonts), font_(font) {}
  [[nodiscard]] double width(const std::string& text, int size) const override {
    TTF_Font* f = fonts_.font(font_, size);
    int w = 0, h = 0;
    // Without a font or text the width is 0, which counts as fitting.
    if (f == nullptr || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
  }
  [[nodiscard]] double lineHeight(int size) const override {
    TTF_Font* f = fonts_.font(font_, size);
    return f == nullptr ? size : TTF_FontLineSkip(f);
  }

 private:
  FontBook& fonts_;
  // Held by reference, so the string must outlive this object; in compose it is the caller's
  // argument.
  const std::string& font_;
};

}  // namespace

void LabelComposer::compose(SDL_Surface* picture, const Box& box, const std::string& font, int startSize,
                            Colour colour, const std::string& text) {
  if (picture == nullptr || text.empty()) return;
  FontMeasure measure(fonts_, font);
  const PlacedLabel placed = placeLabel(text, box, startSize, measure);
  TTF_Font* f = fonts_.font(font, placed.size);
  if (f == nullptr) return;
  for (const PlacedLine& line : placed.lines) {
    SDL_Surface* words =
        TTF_RenderUTF8_Blended(f, line.text.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    // The remaining lines keep the places already worked out for them.
    if (words == nullptr) continue;
    SDL_Rect at{static_cast<int>(std::lround(line.x)), static_cast<int>(std::lround(line.y)), words->w,
                words->h};
    SDL_SetSurfaceBlendMode(words, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(words, nullptr, picture, &at);
    SDL_FreeSurface(words);
  }
}

}  // namespace rt
