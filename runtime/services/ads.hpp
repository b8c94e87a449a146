#pragma once
// The advertising service: banner, interstitial and rewarded-video
// placements. It answers through asynchronous key-value events.

#include <map>
#include <string>
#include <vector>

#include "runtime/services/service_event.hpp"

namespace rt {

/// An advertising event with these fields, as the service raises it.
ServiceEvent adEvent(std::map<std::string, std::string> fields);

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise(const std::string& interstitialUnit, const std::string& appId) = 0;
  virtual void setTestMode(int on, const std::string& testDevice) = 0;
  virtual void loadInterstitial() = 0;
  virtual void loadRewarded(const std::string& unit) = 0;
  /// "Ready" when an interstitial is loaded and may be shown.
  [[nodiscard]] virtual std::string interstitialStatus() const = 0;
  /// "Ready" when a rewarded video is loaded and may be shown.
  [[nodiscard]] virtual std::string rewardedStatus() const = 0;
  virtual void showInterstitial() = 0;
  virtual void showRewarded() = 0;
  /// Shows the banner of `unit`; (x, y) is its top-left corner in display pixels.
  virtual void addBanner(const std::string& unit, int size, double x, double y) = 0;
  virtual void removeBanner() = 0;

  /// Runs once a frame, before the frame's events are taken.
  virtual void tick() {}
  /// The events raised since the last call, in order.
  virtual std::vector<ServiceEvent> takeEvents() = 0;
};

/// A scriptable advertising service: loads finish `kLoadFrames` frames after
/// they are asked for. Working: the status then reads "Ready" and the load
/// event is raised; failing: the failure event is raised; quiet: ready
/// without events. A shown video or interstitial stays open until someone
/// raises its events (`raise`).
class FakeAds : public Ads {
 public:
  static constexpr int kLoadFrames = 30;
  static constexpr const char* kEventId = "9817";
  enum class Mode { Working, Failing, Quiet };

  void setMode(Mode m) { mode_ = m; }
  [[nodiscard]] Mode mode() const { return mode_; }

  void initialise(const std::string& interstitialUnit, const std::string& appId) override;
  void setTestMode(int on, const std::string& testDevice) override;
  void loadInterstitial() override;
  void loadRewarded(const std::string& unit) override;
  [[nodiscard]] std::string interstitialStatus() const override;
  [[nodiscard]] std::string rewardedStatus() const override;
  void showInterstitial() override;
  void showRewarded() override;
  void addBanner(const std::string& unit, int size, double x, double y) override;
  void removeBanner() override;
  void tick() override;
  std::vector<ServiceEvent> takeEvents() override;

  /// Queues an event record as the service would raise it ("id" 9817 unless given).
  void raise(ServiceEvent e);
  /// Every call so far except the status polls, one line each.
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  [[nodiscard]] bool bannerShown() const { return bannerShown_; }
  [[nodiscard]] double bannerX() const { return bannerX_; }
  [[nodiscard]] double bannerY() const { return bannerY_; }
  [[nodiscard]] bool interstitialOpen() const { return interstitialOpen_; }
  [[nodiscard]] bool rewardedOpen() const { return rewardedOpen_; }

 protected:
  /// The player closes the open interstitial: raises interstitial_closed.
  /// Nothing happens when none is open (the desktop stand-in calls these).
  void closeInterstitial();
  /// The player closes the open rewarded video: when it was watched to the
  /// end, rewardedvideo_watched with `amount` first, then rewardedvideo_adclosed.
  void closeRewarded(bool watched, int amount);
  int loadFrames_ = kLoadFrames;

 private:
  void record(std::string line) { calls_.push_back(std::move(line)); }
  Mode mode_ = Mode::Working;
  int interstitialCountdown_ = 0;
  int rewardedCountdown_ = 0;
  bool interstitialReady_ = false;
  bool rewardedReady_ = false;
  bool interstitialOpen_ = false;
  bool rewardedOpen_ = false;
  bool bannerShown_ = false;
  double bannerX_ = 0;
  double bannerY_ = 0;
  std::vector<std::string> calls_;
  std::vector<ServiceEvent> events_;
};

}  // namespace rt
