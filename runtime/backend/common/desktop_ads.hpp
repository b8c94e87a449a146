#pragma once
// The desktop's advertising stand-in: no advert network is reachable, so it
// behaves like one on its own. Loads finish about a second after they are
// asked for and raise the network's events (NEVORIA_ADS=failing makes them
// fail); the banner is a strip at the display position the game asks for;
// an interstitial is a full-screen card with a close button; a rewarded
// video is a five-second countdown: closed early it raises only
// "rewardedvideo_adclosed", watched to the end it raises
// "rewardedvideo_watched" with amount 10 and then "rewardedvideo_adclosed".
//
// Everything counts game frames, so a play replays headless exactly: the
// load timing is the headless fake's, and what the player does to the cards
// is handed out as answers (takeAnswers) for the recorder.

#include <string>
#include <vector>

#include "runtime/services/ads.hpp"
#include "runtime/types.hpp"

namespace rt {

class DesktopAds : public FakeAds {
 public:
  static constexpr int kLoadFrames = kFramesPerSecond;
  static constexpr int kVideoFrames = 5 * kFramesPerSecond;
  static constexpr int kRewardAmount = 10;
  /// The environment variable that chooses the mode; "failing" makes loads fail.
  static constexpr const char* kModeVariable = "NEVORIA_ADS";
  static_assert(kLoadFrames == FakeAds::kLoadFrames, "recorded plays replay with the headless timing");

  enum class Card { None, Interstitial, Rewarded };

  DesktopAds();
  /// The mode a value of kModeVariable asks for (null: working).
  static Mode modeFor(const char* value);

  void showRewarded() override;

  /// The card on screen, if any (a video covers an interstitial).
  [[nodiscard]] Card card() const;
  /// Frames of the video still to watch (0 when none is open).
  [[nodiscard]] int videoFramesLeft() const { return rewardedOpen() ? videoLeft_ : 0; }
  /// Runs before every game frame: the open video counts down and, watched
  /// to the end, closes by itself.
  void advance();
  /// The player presses a display point while a card is open: the close
  /// button closes it. True when a card took the press (every press while
  /// one is open).
  bool press(double x, double y, int displayWidth, int displayHeight);
  /// The events the player's doings raised since the last call.
  std::vector<ServiceEvent> takeAnswers();

  /// The close button of a card on a display of this size, in display pixels.
  static Box closeButton(int displayWidth, int displayHeight);
  /// The banner strip at the position the game asked for, in display pixels.
  static Box bannerStrip(double x, double y, int displayWidth);

 private:
  void answer(ServiceEvent e);
  int videoLeft_ = 0;
  std::vector<ServiceEvent> answers_;
};

}  // namespace rt
