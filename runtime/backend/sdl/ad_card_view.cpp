#include "runtime/backend/sdl/ad_card_view.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/backend/sdl/desktop_ads.hpp"
#include "runtime/backend/sdl/font_table.hpp"
#include "runtime/backend/sdl/text_cache.hpp"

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

constexpr SDL_Color kBannerFill{24, 74, 96, 235};
constexpr SDL_Color kCardFill{16, 22, 44, 255};
constexpr SDL_Color kEdge{230, 236, 245, 255};
constexpr SDL_Color kCloseFill{190, 40, 48, 255};
constexpr SDL_Color kBarBack{60, 70, 100, 255};
constexpr SDL_Color kBarFill{240, 196, 64, 255};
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

void fill(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(r, &rect);
}

void outline(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderDrawRectF(r, &rect);
}

SDL_FRect rectOf(const Box& b) {
  return SDL_FRect{static_cast<float>(b.left), static_cast<float>(b.top),
                   static_cast<float>(b.right - b.left), static_cast<float>(b.bottom - b.top)};
}

}  // namespace

void AdCardView::draw(const FakeAds& ads, int videoFramesLeft, int displayWidth, int displayHeight,
                      const std::string& language) {
  const bool spanish = language == "es";
  if (!ads.rewardedOpen() && !ads.interstitialOpen()) {
    if (ads.bannerShown()) drawBanner(ads, displayWidth, spanish);
    return;
  }
  drawCard(ads.rewardedOpen(), videoFramesLeft, displayWidth, displayHeight, spanish);
}

void AdCardView::drawBanner(const FakeAds& ads, int displayWidth, bool spanish) {
  const Box strip = DesktopAds::bannerStrip(ads.bannerX(), ads.bannerY(), displayWidth);
  const SDL_FRect rect = rectOf(strip);
  fill(renderer_, rect, kBannerFill);
  outline(renderer_, rect, kEdge);
  const double size = rect.h * kBannerTextShare;
  centredText((spanish ? kSpanish : kEnglish).banner, rect.x + rect.w / 2,
              rect.y + (rect.h - size * kLineShare) / 2, size);
}

void AdCardView::drawCard(bool video, int videoFramesLeft, int displayWidth, int displayHeight,
                          bool spanish) {
  const Words& words = spanish ? kSpanish : kEnglish;
  const double w = displayWidth, h = displayHeight;
  fill(renderer_, SDL_FRect{0, 0, static_cast<float>(w), static_cast<float>(h)}, kCardFill);
  centredText(video ? words.video : words.interstitial, w / 2, h * kTitleTop, h * kTitleShare);
  if (video) {
    const int frames = videoFramesLeft;
    const int seconds = (frames + kFramesPerSecond - 1) / kFramesPerSecond;
    centredText(words.videoLeft + std::to_string(seconds) + " s", w / 2, h * kCountdownTop,
                h * kCountdownShare);
    const double done = 1.0 - static_cast<double>(frames) / DesktopAds::kVideoFrames;
    const SDL_FRect bar{static_cast<float>(w * (1 - kBarWidthShare) / 2), static_cast<float>(h * kBarTop),
                        static_cast<float>(w * kBarWidthShare), static_cast<float>(h * kBarHeightShare)};
    fill(renderer_, bar, kBarBack);
    fill(renderer_, SDL_FRect{bar.x, bar.y, static_cast<float>(bar.w * std::clamp(done, 0.0, 1.0)), bar.h},
         kBarFill);
  }
  centredText(video ? words.videoHint : words.interstitialHint, w / 2, h * kHintTop, h * kHintShare);
  const Box close = DesktopAds::closeButton(displayWidth, displayHeight);
  const SDL_FRect button = rectOf(close);
  fill(renderer_, button, kCloseFill);
  outline(renderer_, button, kEdge);
  centredText(kCross, button.x + button.w / 2, button.y + button.h * kCrossTop, button.h * kCrossShare);
}

void AdCardView::centredText(const std::string& text, double centreX, double top, double size) {
  const TextCache::Text* t = texts_.get(FontTable::kStandIn, std::max(1, static_cast<int>(std::lround(size))),
                                        kInk, Align::Centre, text);
  if (t == nullptr) return;
  const SDL_FRect dst{static_cast<float>(std::round(centreX - t->width / 2.0)),
                      static_cast<float>(std::round(top)), static_cast<float>(t->width),
                      static_cast<float>(t->height)};
  SDL_SetTextureAlphaMod(t->texture, 255);
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

}  // namespace rt
