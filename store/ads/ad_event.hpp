#pragma once
// The advertising service's answers as the game reads them: key-value
// records, of which the game acts only on those whose "id" holds 9817.

#include "runtime/services/service_event.hpp"

namespace nevoria::ads {

inline constexpr double kEventId = 9817;

// Values of the "type" key.
inline constexpr const char* kInterstitialLoad = "interstitial_load";
inline constexpr const char* kInterstitialClosed = "interstitial_closed";
inline constexpr const char* kRewardedLoaded = "rewardedvideo_adloaded";
inline constexpr const char* kRewardedLoadFailed = "rewardedvideo_loadfailed";
inline constexpr const char* kRewardedOpened = "rewardedvideo_adopened";
inline constexpr const char* kRewardedStarted = "rewardedvideo_videostarted";
inline constexpr const char* kRewardedWatched = "rewardedvideo_watched";
inline constexpr const char* kRewardedClosed = "rewardedvideo_adclosed";

/// What the status polls read when a placement is loaded.
inline constexpr const char* kReady = "Ready";

/// True for an advertising record tagged with the game's id.
inline bool isGameAdEvent(const rt::ServiceEvent& e) {
  return e.source == rt::ServiceEvent::Source::Ads && e.number("id", -1) == kEventId;
}

}  // namespace nevoria::ads
