#include "runtime/backend/common/desktop_ads.hpp"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

constexpr const char* kFailingValue = "failing";
// The close button: a square of this share of the display's smaller side,
// this far from the top-right corner.
constexpr double kCloseShare = 0.1;
constexpr double kCloseMarginShare = 0.03;
// The banner of size code 1 is the standard 320 × 50 points. The stand-in
// takes the display for a phone in landscape 900 points wide, the width of
// the game's view, so the strip covers 320 × 50 of the view's 900 × 506 at
// any display size, with its top-left corner where the game asked.
constexpr double kDisplayPoints = 900;
constexpr double kBannerWidthShare = 320.0 / kDisplayPoints;
constexpr double kBannerHeightShare = 50.0 / kDisplayPoints;

}  // namespace

DesktopAds::DesktopAds() {
  loadFrames_ = kLoadFrames;
}

FakeAds::Mode DesktopAds::modeFor(const char* value) {
  return value != nullptr && std::strcmp(value, kFailingValue) == 0 ? Mode::Failing : Mode::Working;
}

void DesktopAds::showRewarded() {
  const bool wasOpen = rewardedOpen();
  FakeAds::showRewarded();
  if (rewardedOpen() && !wasOpen) videoLeft_ = kVideoFrames;
}

DesktopAds::Card DesktopAds::card() const {
  if (rewardedOpen()) return Card::Rewarded;
  if (interstitialOpen()) return Card::Interstitial;
  return Card::None;
}

void DesktopAds::advance() {
  if (!rewardedOpen() || videoLeft_ <= 0) return;
  if (--videoLeft_ > 0) return;
  answer(adEvent({{"type", "rewardedvideo_watched"}, {"amount", std::to_string(kRewardAmount)}}));
  answer(adEvent({{"type", "rewardedvideo_adclosed"}}));
}

bool DesktopAds::press(double x, double y, int displayWidth, int displayHeight) {
  const Card shown = card();
  if (shown == Card::None) return false;
  if (!closeButton(displayWidth, displayHeight).contains(x, y)) return true;
  if (shown == Card::Rewarded) {
    answer(adEvent({{"type", "rewardedvideo_adclosed"}}));
  } else {
    answer(adEvent({{"type", "interstitial_closed"}}));
  }
  return true;
}

std::vector<ServiceEvent> DesktopAds::takeAnswers() {
  std::vector<ServiceEvent> out;
  out.swap(answers_);
  return out;
}

// Raised like any event of the service (which also closes the card), and
// kept for whoever records the play.
void DesktopAds::answer(ServiceEvent e) {
  e.fields.emplace("id", kEventId);
  raise(e);
  answers_.push_back(std::move(e));
}

Box DesktopAds::closeButton(int displayWidth, int displayHeight) {
  const double side = std::min(displayWidth, displayHeight) * kCloseShare;
  const double margin = std::min(displayWidth, displayHeight) * kCloseMarginShare;
  const double right = displayWidth - margin;
  return Box{right - side, margin, right, margin + side};
}

Box DesktopAds::bannerStrip(double x, double y, int displayWidth) {
  return Box{x, y, x + displayWidth * kBannerWidthShare, y + displayWidth * kBannerHeightShare};
}

}  // namespace rt
