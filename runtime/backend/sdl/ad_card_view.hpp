#pragma once
// Draws the advertising stand-in's banner and cards (ad_cards.hpp) over the
// game with the window's renderer.

#include <string>

#include "runtime/backend/common/ad_cards.hpp"

struct SDL_Renderer;

namespace rt {

class FakeAds;
class TextCache;

class AdCardView : public CardPainter {
 public:
  AdCardView(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}
  /// Draws what the service shows: an open video (with `videoFramesLeft` to
  /// watch) or interstitial covers the display, else the banner if one shows.
  void draw(const FakeAds& ads, int videoFramesLeft, int displayWidth, int displayHeight,
            const std::string& language) {
    drawAdCards(*this, ads, videoFramesLeft, displayWidth, displayHeight, language);
  }

  void fill(const Box& box, CardColour colour) override;
  void outline(const Box& box, CardColour colour) override;
  void centredText(const std::string& text, double centreX, double top, double size, Colour ink) override;

 private:
  SDL_Renderer* renderer_;
  TextCache& texts_;
};

}  // namespace rt
