/*
 * Plays the part of an advertising service without a network. A load call starts a countdown, tick
 * runs it down and sets the ready flag, and a show call trades that flag for an open one, which
 * the closing event clears. Events wait in a queue until takeEvents collects them.
 */
#include "runtime/services/ads.hpp"

#include <algorithm>
#include <utility>

#include "runtime/number_text.hpp"

namespace rt {

namespace {

constexpr const char* kReady = "Ready";
constexpr const char* kNotReady = "Not Ready";
constexpr const char* kRewardedLoadError = "3";  // the network's "no fill"

}  // namespace

ServiceEvent adEvent(std::map<std::string, std::string> fields) {
  ServiceEvent e;
  e.source = ServiceEvent::Source::Ads;
  e.fields = std::move(fields);
  return e;
}

void FakeAds::initialise(const std::string& interstitialUnit, const std::string& appId) {
  record("initialise interstitial=" + interstitialUnit + " app=" + appId);
}

void FakeAds::setTestMode(int on, const std::string& testDevice) {
  record("set_test_mode " + std::to_string(on) + " device=" + testDevice);
}

void FakeAds::loadInterstitial() {
  record("load_interstitial");
  // At least one frame, because tick takes 0 to mean that no load is running. Asking again during
  // a load starts the countdown afresh.
  interstitialCountdown_ = std::max(1, loadFrames_);
}

void FakeAds::loadRewarded(const std::string& unit) {
  record("load_rewarded unit=" + unit);
  rewardedCountdown_ = std::max(1, loadFrames_);
}

std::string FakeAds::interstitialStatus() const {
  return interstitialReady_ ? kReady : kNotReady;
}

std::string FakeAds::rewardedStatus() const {
  return rewardedReady_ ? kReady : kNotReady;
}

void FakeAds::showInterstitial() {
  record("show_interstitial");
  // Without a loaded ad the call is recorded and changes nothing else. Showing uses up the load,
  // so the next show needs another.
  if (!interstitialReady_) return;
  interstitialReady_ = false;
  interstitialOpen_ = true;
}

void FakeAds::showRewarded() {
  record("show_rewarded");
  if (!rewardedReady_) return;
  rewardedReady_ = false;
  rewardedOpen_ = true;
}

void FakeAds::addBanner(const std::string& unit, int size, double x, double y) {
  record("add_banner unit=" + unit + " size=" + std::to_string(size) + " x=" + formatNumber(x) +
         " y=" + formatNumber(y));
  bannerShown_ = true;
  bannerX_ = x;
  bannerY_ = y;
}

void FakeAds::removeBanner() {
  record("remove_banner");
  bannerShown_ = false;
}

// A load finishes in the mode the service is in when it finishes.
void FakeAds::tick() {
  if (interstitialCountdown_ > 0 && --interstitialCountdown_ == 0) {
    // Quiet mode becomes ready without an event. A failed load also clears a ready flag left by an
    // earlier one.
    interstitialReady_ = mode_ != Mode::Failing;
    if (mode_ == Mode::Working) raise(adEvent({{"type", "interstitial_load"}, {"loaded", "1"}}));
    if (mode_ == Mode::Failing) raise(adEvent({{"type", "interstitial_load"}, {"loaded", "0"}}));
  }
  if (rewardedCountdown_ > 0 && --rewardedCountdown_ == 0) {
    rewardedReady_ = mode_ != Mode::Failing;
    if (mode_ == Mode::Working) raise(adEvent({{"type", "rewardedvideo_adloaded"}}));
    if (mode_ == Mode::Failing) {
      raise(adEvent({{"type", "rewardedvideo_loadfailed"}, {"errorcode", kRewardedLoadError}}));
    }
  }
}

std::vector<ServiceEvent> FakeAds::takeEvents() {
  std::vector<ServiceEvent> out;
  // The swap empties the queue, so each event is handed out once.
  out.swap(events_);
  return out;
}

void FakeAds::raise(ServiceEvent e) {
  e.source = ServiceEvent::Source::Ads;
  // emplace keeps an id that is already there.
  e.fields.emplace("id", kEventId);
  // Read before e is moved into the queue. The open flags are cleared here, so a closing event
  // raised directly has the same effect as the close methods.
  const std::string type = e.get("type");
  if (type == "interstitial_closed") interstitialOpen_ = false;
  if (type == "rewardedvideo_adclosed") rewardedOpen_ = false;
  events_.push_back(std::move(e));
}

void FakeAds::closeInterstitial() {
  if (!interstitialOpen_) return;
  raise(adEvent({{"type", "interstitial_closed"}}));
}

void FakeAds::closeRewarded(bool watched, int amount) {
  if (!rewardedOpen_) return;
  // The reward is queued ahead of the closing event; a video left early gives only the latter.
  if (watched) raise(adEvent({{"type", "rewardedvideo_watched"}, {"amount", std::to_string(amount)}}));
  raise(adEvent({{"type", "rewardedvideo_adclosed"}}));
}

}  // namespace rt
