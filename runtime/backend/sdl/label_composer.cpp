#include "runtime/backend/sdl/label_composer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/backend/sdl/font_book.hpp"
#include "runtime/backend/sdl/label_layout.hpp"

namespace rt {

namespace {

class FontMeasure : public TextMeasure {
 public:
  FontMeasure(FontBook& fonts, const std::string& font) : fonts_(fonts), font_(font) {}
  [[nodiscard]] double width(const std::string& text, int size) const override {
    TTF_Font* f = fonts_.font(font_, size);
    int w = 0, h = 0;
    if (f == nullptr || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
  }
  [[nodiscard]] double lineHeight(int size) const override {
    TTF_Font* f = fonts_.font(font_, size);
    return f == nullptr ? size : TTF_FontLineSkip(f);
  }

 private:
  FontBook& fonts_;
  const std::string& font_;
};

}  // namespace

void LabelComposer::compose(SDL_Surface* picture, const Box& box, const std::string& font, int startSize,
                            Colour colour, const std::string& text) {
  if (picture == nullptr || text.empty()) return;
  const double margin = std::min(box.right - box.left, box.bottom - box.top) * kMarginShare;
  const Box inner{box.left + margin, box.top + margin, box.right - margin, box.bottom - margin};
  FontMeasure measure(fonts_, font);
  const LabelLayout layout =
      layoutLabel(text, inner.right - inner.left, inner.bottom - inner.top, startSize, measure);
  TTF_Font* f = fonts_.font(font, layout.size);
  if (f == nullptr) return;
  const double lineHeight = measure.lineHeight(layout.size);
  double y = inner.top + ((inner.bottom - inner.top) - layout.height) / 2;
  for (const std::string& line : layout.lines) {
    if (!line.empty()) {
      SDL_Surface* words =
          TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
      if (words != nullptr) {
        const double x = inner.left + ((inner.right - inner.left) - words->w) / 2;
        SDL_Rect at{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), words->w, words->h};
        SDL_SetSurfaceBlendMode(words, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(words, nullptr, picture, &at);
        SDL_FreeSurface(words);
      }
    }
    y += lineHeight;
  }
}

}  // namespace rt
