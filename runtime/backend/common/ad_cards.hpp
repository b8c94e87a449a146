#pragma once
// The advertising stand-in's pictures, in display pixels: the banner strip
// where the game put it, and the full-screen interstitial or rewarded-video
// card with its close button and countdown. Their words follow the device's
// language, as a network's would. Each backend draws them through its own
// CardPainter, so the desktop and the browser show the same cards.

#include <cstdint>
#include <string>

#include "runtime/types.hpp"

namespace rt {

class FakeAds;

/// A colour with its opacity (0–255).
struct CardColour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class CardPainter {
 public:
  virtual ~CardPainter() = default;
  virtual void fill(const Box& box, CardColour colour) = 0;
  /// A one-pixel edge inside the box.
  virtual void outline(const Box& box, CardColour colour) = 0;
  /// A line of the stand-in face, `size` pixels, centred on `centreX`, its top at `top`.
  virtual void centredText(const std::string& text, double centreX, double top, double size, Colour ink) = 0;
};

/// Draws what the stand-in shows now over a display of w × h pixels: an open
/// video (with `videoFramesLeft` to watch) or interstitial covers it, else the
/// banner if one shows.
void drawAdCards(CardPainter& painter, const FakeAds& ads, int videoFramesLeft, int displayWidth,
                 int displayHeight, const std::string& language);

}  // namespace rt
