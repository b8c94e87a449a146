#pragma once
// Draws the advertising stand-in over the game, in display pixels: the
// banner strip where the game put it, and the full-screen interstitial or
// rewarded-video card with its close button and countdown. Its words
// follow the device's language, as a network's would.

#include <string>

struct SDL_Renderer;

namespace rt {

class FakeAds;
class TextCache;

class AdCardView {
 public:
  AdCardView(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}
  /// Draws what the service shows: an open video (with `videoFramesLeft` to
  /// watch) or interstitial covers the display, else the banner if one shows.
  void draw(const FakeAds& ads, int videoFramesLeft, int displayWidth, int displayHeight,
            const std::string& language);

 private:
  void drawBanner(const FakeAds& ads, int displayWidth, bool spanish);
  void drawCard(bool video, int videoFramesLeft, int displayWidth, int displayHeight, bool spanish);
  void centredText(const std::string& text, double centreX, double top, double size);

  SDL_Renderer* renderer_;
  TextCache& texts_;
};

}  // namespace rt
