#include "runtime/backend/common/ad_cards.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/backend/common/desktop_ads.hpp"

namespace rt {

namespace {

struct Words {
  const char* banner;
  const char* interstitial;
  const char* interstitialHint;
  const char* video;
  const char* videoLeft;  // followed by the seconds
  const char* videoHint;
};
constexpr Words kSpanish{"Anuncio de prueba",    "Anuncio",        "Ciérralo con ✕ para volver al juego",
                         "Vídeo con recompensa", "Recompensa en ", "Si lo cierras antes no hay recompensa"};
constexpr Words kEnglish{"Test advert",    "Advertisement", "Close it with ✕ to go back to the game",
                         "Rewarded video", "Reward in ",    "Closing it early gives no reward"};

constexpr CardColour kBannerFill{24, 74, 96, 235};
constexpr CardColour kCardFill{16, 22, 44, 255};
constexpr CardColour kEdge{230, 236, 245, 255};
constexpr CardColour kCloseFill{190, 40, 48, 255};
constexpr CardColour kBarBack{60, 70, 100, 255};
constexpr CardColour kBarFill{240, 196, 64, 255};
constexpr Colour kInk{245, 245, 250};
// Sizes and heights as shares of the display's height (the bar's width of
// its width, the banner's words of the banner's height, the cross of its button's).
constexpr double kTitleShare = 0.09;
constexpr double kTitleTop = 0.25;
constexpr double kCountdownShare = 0.063;
constexpr double kCountdownTop = 0.45;
constexpr double kBarWidthShare = 0.5;
constexpr double kBarHeightShare = 0.03;
constexpr double kBarTop = 0.58;
constexpr double kHintShare = 0.045;
constexpr double kHintTop = 0.7;
constexpr double kBannerTextShare = 0.4;
constexpr double kLineShare = 1.2;  // a line's height per point of the size
constexpr double kCrossShare = 0.62;
constexpr double kCrossTop = 0.12;
constexpr const char* kCross = "✕";

void drawBanner(CardPainter& p, const FakeAds& ads, int displayWidth, bool spanish) {
  const Box strip = DesktopAds::bannerStrip(ads.bannerX(), ads.bannerY(), displayWidth);
  p.fill(strip, kBannerFill);
  p.outline(strip, kEdge);
  const double height = strip.bottom - strip.top;
  const double size = height * kBannerTextShare;
  // Half of the height the line leaves free goes above it: in a strip 50 high the size is 20, the
  // line takes 24 and the words start 13 below the top edge.
  p.centredText((spanish ? kSpanish : kEnglish).banner, (strip.left + strip.right) / 2,
                strip.top + (height - size * kLineShare) / 2, size, kInk);
}

void drawCard(CardPainter& p, bool video, int videoFramesLeft, int displayWidth, int displayHeight, bool spanish) {
  const Words& words = spanish ? kSpanish : kEnglish;
  const double w = displayWidth, h = displayHeight;
  p.fill(Box{0, 0, w, h}, kCardFill);
  p.centredText(video ? words.video : words.interstitial, w / 2, h * kTitleTop, h * kTitleShare, kInk);
  if (video) {
    const int frames = videoFramesLeft;
    // Rounded up, so the count reads 1 until the last frame is watched: at 30 frames a second, 150
    // left gives 5, 31 gives 2 and 30 gives 1.
    const int seconds = (frames + kFramesPerSecond - 1) / kFramesPerSecond;
    p.centredText(words.videoLeft + std::to_string(seconds) + " s", w / 2, h * kCountdownTop,
                  h * kCountdownShare, kInk);
    // The part already watched: of 150 frames, 45 left gives 0.7. The clamp keeps the fill within
    // the bar when the caller's count lies outside 0 to kVideoFrames.
    const double done = std::clamp(1.0 - static_cast<double>(frames) / DesktopAds::kVideoFrames, 0.0, 1.0);
    // Centred by equal gaps: on a display 1000 wide the bar runs from 250 to 750.
    const Box bar{w * (1 - kBarWidthShare) / 2, h * kBarTop, w * (1 + kBarWidthShare) / 2,
                  h * (kBarTop + kBarHeightShare)};
    p.fill(bar, kBarBack);
    p.fill(Box{bar.left, bar.top, bar.left + (bar.right - bar.left) * done, bar.bottom}, kBarFill);
  }
  p.centredText(video ? words.videoHint : words.interstitialHint, w / 2, h * kHintTop, h * kHintShare, kInk);
  const Box button = DesktopAds::closeButton(displayWidth, displayHeight);
  p.fill(button, kCloseFill);
  p.outline(button, kEdge);
  const double side = button.bottom - button.top;
  p.centredText(kCross, (button.left + button.right) / 2, button.top + side * kCrossTop, side * kCrossShare,
                kInk);
}

}  // namespace

void drawAdCards(CardPainter& painter, const FakeAds& ads, int videoFramesLeft, int displayWidth,
                 int displayHeight, const std::string& language) {
  const bool spanish = language == "es";
  // An open card fills the whole display, so the banner is drawn only when neither card is open.
  if (!ads.rewardedOpen() && !ads.interstitialOpen()) {
    if (ads.bannerShown()) drawBanner(painter, ads, displayWidth, spanish);
    return;
  }
  // With both open the video wins, as in DesktopAds::card(), so the card drawn is the one a press
  // acts on.
  drawCard(painter, ads.rewardedOpen(), videoFramesLeft, displayWidth, displayHeight, spanish);
}

}  // namespace rt
