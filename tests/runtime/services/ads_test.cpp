/*
 * Drives a fake ad service frame by frame and checks what it records, which ads it holds ready or
 * open, and which events it queues. A load call starts a countdown that ticks run down. The status
 * then changes and, unless the mode is Quiet, an event joins the queue that takeEvents empties.
 * Showing uses up a ready ad and leaves it open until the player's side or a raised closing event
 * closes it. Tests therefore go in the order load, tick, show, close, and drain the queue before
 * checking later events.
 */
#include "runtime/services/ads.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace rt {
namespace {

using Fields = std::map<std::string, std::string>;

// Opens the player's side of the fake, as the desktop stand-in does.
class StandInAds : public FakeAds {
 public:
  using FakeAds::closeInterstitial;
  using FakeAds::closeRewarded;
  // Writes the length the base class keeps; the test that uses it sets it before the load starts.
  void setLoadFrames(int frames) { loadFrames_ = frames; }
};

// Reduces events to their field maps so a whole batch compares in one EXPECT_EQ. A wrong source is
// reported on the way without ending the test.
std::vector<Fields> fieldsOf(const std::vector<ServiceEvent>& events) {
  std::vector<Fields> out;
  for (const ServiceEvent& e : events) {
    EXPECT_EQ(e.source, ServiceEvent::Source::Ads);
    out.push_back(e.fields);
  }
  return out;
}

class FakeAdsTest : public ::testing::Test {
 protected:
  void tick(int frames) {
    for (int i = 0; i < frames; ++i) ads_.tick();
  }
  // Loads both placements and lets the loads finish.
  void loadBoth() {
    // Both loads start before the ticks, so one run of kLoadFrames finishes the two. The final
    // takeEvents throws their load events away, leaving later checks with just what showing and
    // closing caused.
    ads_.loadInterstitial();
    ads_.loadRewarded("unit-r");
    tick(FakeAds::kLoadFrames);
    ads_.takeEvents();
  }
  StandInAds ads_;
};

// The two polls sit between load_rewarded and show_interstitial, which are neighbours in the
// expected list. The show calls are recorded although no tick has run and no ad is ready.
TEST_F(FakeAdsTest, RecordsEveryCallButTheStatusPolls) {
  ads_.initialise("unit-i", "app-1");
  ads_.setTestMode(1, "dev-9");
  ads_.setTestMode(0, "dev-9");
  ads_.loadInterstitial();
  ads_.loadRewarded("unit-r");
  (void)ads_.interstitialStatus();
  (void)ads_.rewardedStatus();
  ads_.showInterstitial();
  ads_.showRewarded();
  ads_.addBanner("unit-b", 1, 450, 456.5);
  ads_.removeBanner();
  EXPECT_EQ(ads_.calls(), (std::vector<std::string>{
                              "initialise interstitial=unit-i app=app-1",
                              "set_test_mode 1 device=dev-9",
                              "set_test_mode 0 device=dev-9",
                              "load_interstitial",
                              "load_rewarded unit=unit-r",
                              "show_interstitial",
                              "show_rewarded",
                              "add_banner unit=unit-b size=1 x=450 y=456.5",
                              "remove_banner",
                          }));
}

// What one mode leads to once the countdown ends. Quiet succeeds like Working but queues nothing,
// so status and events have to be checked separately.
struct LoadCase {
  FakeAds::Mode mode;
  std::string interstitialStatus, rewardedStatus;
  std::vector<Fields> events;
};

TEST_F(FakeAdsTest, LoadsFinishAfterTheLoadFramesInEachMode) {
  const std::vector<LoadCase> cases = {
      {FakeAds::Mode::Working,
       "Ready",
       "Ready",
       {{{"id", "9817"}, {"type", "interstitial_load"}, {"loaded", "1"}},
        {{"id", "9817"}, {"type", "rewardedvideo_adloaded"}}}},
      {FakeAds::Mode::Failing,
       "Not Ready",
       "Not Ready",
       {{{"id", "9817"}, {"type", "interstitial_load"}, {"loaded", "0"}},
        {{"id", "9817"}, {"type", "rewardedvideo_loadfailed"}, {"errorcode", "3"}}}},
      {FakeAds::Mode::Quiet, "Ready", "Ready", {}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A fresh fake for each mode, so that an ad made ready by Working cannot carry over into
    // Failing.
    StandInAds ads;
    ads.setMode(c.mode);
    ads.loadInterstitial();
    ads.loadRewarded("unit-r");
    // Stops one frame short: neither the status nor the queue may move until the tick after this
    // loop.
    for (int i = 0; i < FakeAds::kLoadFrames - 1; ++i) ads.tick();
    EXPECT_EQ(ads.interstitialStatus(), "Not Ready");
    EXPECT_EQ(ads.rewardedStatus(), "Not Ready");
    EXPECT_TRUE(ads.takeEvents().empty());
    ads.tick();
    EXPECT_EQ(ads.interstitialStatus(), c.interstitialStatus);
    EXPECT_EQ(ads.rewardedStatus(), c.rewardedStatus);
    EXPECT_EQ(fieldsOf(ads.takeEvents()), c.events);
    ads.tick();
    EXPECT_TRUE(ads.takeEvents().empty());  // a load finishes once
  }
}

TEST_F(FakeAdsTest, ALoadFailingLaterTakesTheAdAway) {
  ads_.loadInterstitial();
  tick(FakeAds::kLoadFrames);
  ASSERT_EQ(ads_.interstitialStatus(), "Ready");
  // Switched after the first load has finished, so the second load is the one that fails and has
  // to overwrite the Ready it left.
  ads_.setMode(FakeAds::Mode::Failing);
  ads_.loadInterstitial();
  tick(FakeAds::kLoadFrames);
  EXPECT_EQ(ads_.interstitialStatus(), "Not Ready");
}

TEST_F(FakeAdsTest, LoadFramesCanBeShortened) {
  ads_.setLoadFrames(2);
  ads_.loadRewarded("unit-r");
  tick(2);
  EXPECT_EQ(ads_.rewardedStatus(), "Ready");
}

TEST_F(FakeAdsTest, ShowingOpensAReadyAdOnly) {
  // Nothing is loaded yet, so both calls must open nothing.
  ads_.showInterstitial();
  ads_.showRewarded();
  EXPECT_FALSE(ads_.interstitialOpen());
  EXPECT_FALSE(ads_.rewardedOpen());
  loadBoth();
  ads_.showInterstitial();
  ads_.showRewarded();
  EXPECT_TRUE(ads_.interstitialOpen());
  EXPECT_TRUE(ads_.rewardedOpen());
  // Showing spends the ad: the status drops at once, while the ad is still open, and another show
  // needs another load.
  EXPECT_EQ(ads_.interstitialStatus(), "Not Ready");
  EXPECT_EQ(ads_.rewardedStatus(), "Not Ready");
  EXPECT_TRUE(ads_.takeEvents().empty());  // open until someone closes it
}

TEST_F(FakeAdsTest, RaisedEventsGetTheIdAndCloseTheShownAd) {
  loadBoth();
  ads_.showInterstitial();
  ads_.showRewarded();
  // Raised without an id, so the fake fills in 9817; it closes the interstitial and leaves the
  // rewarded ad open.
  ads_.raise(ServiceEvent{ServiceEvent::Source::Ads, {{"type", "interstitial_closed"}}});
  EXPECT_FALSE(ads_.interstitialOpen());
  EXPECT_TRUE(ads_.rewardedOpen());
  // An id that is already there is kept, here 1.
  ads_.raise(ServiceEvent{ServiceEvent::Source::Ads, {{"type", "rewardedvideo_adclosed"}, {"id", "1"}}});
  EXPECT_FALSE(ads_.rewardedOpen());
  EXPECT_EQ(fieldsOf(ads_.takeEvents()),
            (std::vector<Fields>{{{"id", "9817"}, {"type", "interstitial_closed"}},
                                 {{"id", "1"}, {"type", "rewardedvideo_adclosed"}}}));
}

TEST_F(FakeAdsTest, ThePlayerClosingAdsRaisesTheirEvents) {
  loadBoth();
  ads_.showInterstitial();
  ads_.closeInterstitial();
  EXPECT_FALSE(ads_.interstitialOpen());
  ads_.showRewarded();
  // Watched to the end, so the reward event with its amount comes before the closing event.
  ads_.closeRewarded(true, 25);
  EXPECT_FALSE(ads_.rewardedOpen());
  EXPECT_EQ(fieldsOf(ads_.takeEvents()),
            (std::vector<Fields>{{{"id", "9817"}, {"type", "interstitial_closed"}},
                                 {{"id", "9817"}, {"type", "rewardedvideo_watched"}, {"amount", "25"}},
                                 {{"id", "9817"}, {"type", "rewardedvideo_adclosed"}}}));

  // The earlier shows used up both ads, so they have to be loaded again.
  loadBoth();
  ads_.showRewarded();
  ads_.closeRewarded(false, 25);  // closed early: no reward
  EXPECT_EQ(fieldsOf(ads_.takeEvents()),
            (std::vector<Fields>{{{"id", "9817"}, {"type", "rewardedvideo_adclosed"}}}));
  // Even a close that claims a reward of 25 queues nothing when no ad is open.
  ads_.closeRewarded(true, 25);  // nothing open any more
  ads_.closeInterstitial();
  EXPECT_TRUE(ads_.takeEvents().empty());
}

TEST_F(FakeAdsTest, BannerKeepsItsPosition) {
  ads_.addBanner("unit-b", 1, 12.25, 440);
  EXPECT_TRUE(ads_.bannerShown());
  EXPECT_EQ(ads_.bannerX(), 12.25);
  EXPECT_EQ(ads_.bannerY(), 440);
  ads_.removeBanner();
  EXPECT_FALSE(ads_.bannerShown());
}

}  // namespace
}  // namespace rt
