/*
 * Copies the advert ids into the game state, starts the service with them, and then keeps three
 * state flags in step with what the service reports. The two loaded flags are raised here and
 * lowered by the objects that show an advert, while rewarded_viewed carries the news of a watched
 * video over to the closed event. Each close asks for the next advert, so a load is already under
 * way before another one is wanted.
 */
#include "store/ads/obj_inicia_admob.hpp"

#include <optional>
#include <string>

#include "core/game_state.hpp"
#include "core/save_file.hpp"
#include "runtime/number_text.hpp"
#include "store/ad_settings.hpp"
#include "store/ads/ad_event.hpp"
#include "store/ads/obj_panel_temporal.hpp"
#include "store/ads/obj_video_recompensado.hpp"

namespace nevoria {

namespace {
constexpr const char* kLoadErrorLine = "Error Code: ";
constexpr const char* kOpenedLine = "Rewards Video Opened";
constexpr const char* kStartedLine = "Rewards Video Started";
constexpr const char* kWatchedLine = "Rewards Video Watched";
constexpr const char* kClosedLine = "Rewards Video Closed";
constexpr const char* kNoAmountLine = "Rewards Video Watched without an amount: nothing credited";
}  // namespace

void objIniciaAdMob::onCreate() {
  GameState& s = state();
  s.app_id = ads::kAdSettings.appId;
  s.banner_id = ads::kAdSettings.bannerUnit;
  s.interstitial_id = ads::kAdSettings.interstitialUnit;
  s.rewarded_id = ads::kAdSettings.rewardedUnit;

  rt::Ads& service = engine().ads();
  // The ids are read back from the state, here and in the rewarded load below, so the copies above
  // must come first.
  service.initialise(s.interstitial_id, s.app_id);
  service.setTestMode(kTestMode, ads::kAdSettings.testDevice);
  service.loadInterstitial();
  s.interstitial_loaded = 0;
  service.loadRewarded(s.rewarded_id);
  s.rewarded_loaded = 0;
  s.rewarded_viewed = 0;
}

// The polls only ever raise the flags; a hidden tile waits for the load event.
void objIniciaAdMob::onStep() {
  const rt::Ads& service = engine().ads();
  if (service.interstitialStatus() == ads::kReady) state().interstitial_loaded = 1;
  if (service.rewardedStatus() == ads::kReady) state().rewarded_loaded = 1;
}

// Sorts the service's answers by their type text; a type that matches no branch is ignored without
// a log line.
void objIniciaAdMob::onServiceEvent(const rt::ServiceEvent& event) {
  if (!ads::isGameAdEvent(event)) return;
  const std::string type = event.get("type");
  GameState& s = state();
  rt::Ads& service = engine().ads();
  rt::Log& log = engine().log();
  if (type == ads::kInterstitialLoad) {
    // A load event with any other value leaves the flag to the poll in onStep.
    if (event.number("loaded") == 1) s.interstitial_loaded = 1;
  } else if (type == ads::kInterstitialClosed) {
    // Without this request nothing in this class would ask for another interstitial after the one
    // from onCreate.
    service.loadInterstitial();
  } else if (type == ads::kRewardedLoaded) {
    // Raised before the wake, so a tile that objVideoRecompensado::onCreate had frozen accepts a
    // tap as soon as it is back.
    s.rewarded_loaded = 1;
    engine().wakeAll<objVideoRecompensado>();
  } else if (type == ads::kRewardedLoadFailed) {
    log.line(kLoadErrorLine + event.get("errorcode"));
    service.loadRewarded(s.rewarded_id);
  } else if (type == ads::kRewardedOpened) {
    log.line(kOpenedLine);
  } else if (type == ads::kRewardedStarted) {
    log.line(kStartedLine);
  } else if (type == ads::kRewardedWatched) {
    rewardedWatched(event);
  } else if (type == ads::kRewardedClosed) {
    rewardedClosed();
  }
}

// The coins are the event's amount, whatever it is: the reward per video is
// set on the service's side. A record without a readable amount pays nothing.
void objIniciaAdMob::rewardedWatched(const rt::ServiceEvent& event) const {
  engine().log().line(kWatchedLine);
  // Set before the amount is read, so a video watched to its end brings no "must watch" notice
  // even when the amount turns out unreadable.
  state().rewarded_viewed = 1;
  std::optional<double> amount = rt::parseNumber(event.get("amount"));
  if (!amount) {
    engine().log().line(kNoAmountLine);
    return;
  }
  save().obtiene_monedas(*amount);
}

// Tells an early close from a finished video by rewarded_viewed: at 0 the notice is made, at 1 the
// flag drops back to 0 so that the next video starts as unwatched. This relies on the watched
// event arriving before the closed one. Both branches end by requesting another video.
void objIniciaAdMob::rewardedClosed() const {
  engine().log().line(kClosedLine);
  GameState& s = state();
  if (s.rewarded_viewed == 0) {
    engine().create<objDebesTerminarVideo>(0, 0);
  } else {
    s.rewarded_viewed = 0;
  }
  engine().ads().loadRewarded(s.rewarded_id);
}

}  // namespace nevoria
