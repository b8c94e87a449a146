/*
 * Paints the rectangles and centred lines of text that drawAdCards asks for through CardPainter,
 * directly on the window's renderer. The colour set for a rectangle stays set on the renderer
 * afterwards. Texts come as textures from the shared cache, which must outlive the view.
 */
#include "runtime/backend/sdl/ad_card_view.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/backend/common/font_table.hpp"
#include "runtime/backend/sdl/text_cache.hpp"

namespace rt {

namespace {

SDL_FRect rectOf(const Box& b) {
  return SDL_FRect{static_cast<float>(b.left), static_cast<float>(b.top),
                   static_cast<float>(b.right - b.left), static_cast<float>(b.bottom - b.top)};
}

}  // namespace

void AdCardView::fill(const Box& box, CardColour c) {
  const SDL_FRect rect = rectOf(box);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &rect);
}

void AdCardView::outline(const Box& box, CardColour c) {
  const SDL_FRect rect = rectOf(box);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawRectF(renderer_, &rect);
}

void AdCardView::centredText(const std::string& text, double centreX, double top, double size, Colour ink) {
  const TextCache::Text* t = texts_.get(FontTable::kStandIn, std::max(1, static_cast<int>(std::lround(size))),
                                        ink, Align::Centre, text);
  if (t == nullptr) return;
  // The left edge is rounded to a whole pixel so the text stays sharp: centre 100 and width 41
  // give 79.5, drawn at 80.
  const SDL_FRect dst{static_cast<float>(std::round(centreX - t->width / 2.0)),
                      static_cast<float>(std::round(top)), static_cast<float>(t->width),
                      static_cast<float>(t->height)};
  // The cached texture may still carry another drawing's alpha.
  SDL_SetTextureAlphaMod(t->texture, 255);
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

}  // namespace rt
