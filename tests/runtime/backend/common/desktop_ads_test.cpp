// The desktop's advertising stand-in: loads that finish after a second,
// and what the player does to its cards raising the network's events.

#include "runtime/backend/common/desktop_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// Plays the engine and the player against DesktopAds: the tests ask for loads, step it frame by
// frame, press on its cards and compare the events as short texts. Events come out of two queues,
// one the game drains each frame and one of answers for the recorder, and what ends a card shows
// up in both. A card opens only after its load has finished, so the tests load, step, show and
// then press or wait.
constexpr int kDisplayW = 1280, kDisplayH = 720;

// The stand-in as the desktop loop drives it: advance() before each frame,
// then the engine's tick and take of the frame's events.
class DesktopAdsTest : public ::testing::Test {
 protected:
  // Runs n frames and returns their events in order. Taking the events drains them, so a call
  // whose result is ignored still clears what came before, and a later call sees only new ones.
  std::vector<std::string> frames(int n) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      ads_.advance();
      ads_.tick();
      for (const ServiceEvent& e : ads_.takeEvents()) seen.push_back(describe(e));
    }
    return seen;
  }
  // Keys an event lacks read as empty and are left out of the text. The id is checked here, so
  // every event from either queue is covered.
  static std::string describe(const ServiceEvent& e) {
    std::string s = e.get("type");
    if (!e.get("amount").empty()) s += " amount=" + e.get("amount");
    if (!e.get("loaded").empty()) s += " loaded=" + e.get("loaded");
    if (!e.get("errorcode").empty()) s += " errorcode=" + e.get("errorcode");
    EXPECT_EQ(e.get("id"), "9817") << s;
    return s;
  }
  bool pressClose() {
    const Box close = DesktopAds::closeButton(kDisplayW, kDisplayH);
    return ads_.press((close.left + close.right) / 2, (close.top + close.bottom) / 2, kDisplayW, kDisplayH);
  }
  // Load events do not show up here: loadVideo() never drains this queue, yet the tests after it
  // find only what ended the card.
  std::vector<std::string> answers() {
    std::vector<std::string> out;
    for (const ServiceEvent& e : ads_.takeAnswers()) out.push_back(describe(e));
    return out;
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void loadVideo() {
    ads_.loadRewarded("unit");
    ASSERT_EQ(frames(DesktopAds::kLoadFrames), std::vector<std::string>{"rewardedvideo_adloaded"});
    ASSERT_EQ(ads_.rewardedStatus(), "Ready");
  }

  // GoogleTest builds a new fixture for each test, so a failing mode or an open card does not
  // carry over.
  DesktopAds ads_;
};

TEST_F(DesktopAdsTest, LoadsFinishAfterASecond) {
  ads_.loadInterstitial();
  ads_.loadRewarded("unit");
  // Checks both sides of the limit: nothing one frame early, then both loads in the same frame, in
  // the order they were asked for.
  EXPECT_TRUE(frames(DesktopAds::kLoadFrames - 1).empty());
  EXPECT_EQ(frames(1), (std::vector<std::string>{"interstitial_load loaded=1", "rewardedvideo_adloaded"}));
  EXPECT_EQ(ads_.interstitialStatus(), "Ready");
  EXPECT_EQ(ads_.rewardedStatus(), "Ready");
}

TEST_F(DesktopAdsTest, AVideoWatchedToTheEndPaysAndThenCloses) {
  loadVideo();
  ads_.showRewarded();
  EXPECT_EQ(ads_.card(), DesktopAds::Card::Rewarded);
  EXPECT_EQ(ads_.videoFramesLeft(), DesktopAds::kVideoFrames);
  EXPECT_TRUE(frames(DesktopAds::kVideoFrames - 1).empty());
  EXPECT_EQ(ads_.videoFramesLeft(), 1);
  // The reward must come before the close, and both in the frame that uses up the video.
  const std::vector<std::string> end = {"rewardedvideo_watched amount=10", "rewardedvideo_adclosed"};
  EXPECT_EQ(frames(1), end);
  EXPECT_EQ(answers(), end) << "handed to the recorder as well";
  EXPECT_EQ(ads_.card(), DesktopAds::Card::None);
  EXPECT_EQ(ads_.rewardedStatus(), "Not Ready") << "a shown video is gone until the next load";
  // A whole further video length passes without a second reward.
  EXPECT_TRUE(frames(DesktopAds::kVideoFrames).empty());
}

TEST_F(DesktopAdsTest, AVideoClosedEarlyOnlyCloses) {
  loadVideo();
  ads_.showRewarded();
  frames(DesktopAds::kVideoFrames / 2);
  EXPECT_TRUE(pressClose());
  // The answer is there right after the press, before any frame has run.
  EXPECT_EQ(answers(), std::vector<std::string>{"rewardedvideo_adclosed"});
  // Half the video was left, so these frames would reach its end and pay if the close had not
  // stopped it.
  EXPECT_EQ(frames(DesktopAds::kVideoFrames), std::vector<std::string>{"rewardedvideo_adclosed"});
  EXPECT_EQ(ads_.card(), DesktopAds::Card::None);
}

TEST_F(DesktopAdsTest, APressOffTheCloseButtonIsTakenByTheCardAndChangesNothing) {
  loadVideo();
  // The result tells whether a card took the press; false leaves it to the game.
  EXPECT_FALSE(ads_.press(10, 10, kDisplayW, kDisplayH)) << "no card open: the press is the game's";
  ads_.showRewarded();
  EXPECT_TRUE(ads_.press(kDisplayW / 2.0, kDisplayH / 2.0, kDisplayW, kDisplayH));
  EXPECT_TRUE(answers().empty());
  EXPECT_EQ(ads_.card(), DesktopAds::Card::Rewarded);
  EXPECT_EQ(ads_.videoFramesLeft(), DesktopAds::kVideoFrames);
}

TEST_F(DesktopAdsTest, AnInterstitialClosesWithItsButton) {
  ads_.loadInterstitial();
  frames(DesktopAds::kLoadFrames);
  ads_.showInterstitial();
  EXPECT_EQ(ads_.card(), DesktopAds::Card::Interstitial);
  EXPECT_TRUE(frames(DesktopAds::kVideoFrames).empty()) << "it stays until the player closes it";
  EXPECT_TRUE(pressClose());
  EXPECT_EQ(frames(1), std::vector<std::string>{"interstitial_closed"});
  EXPECT_EQ(ads_.card(), DesktopAds::Card::None);
}

TEST_F(DesktopAdsTest, FailingLoadsRaiseTheFailuresAndShowNothing) {
  ads_.setMode(DesktopAds::modeFor("failing"));
  ads_.loadInterstitial();
  ads_.loadRewarded("unit");
  EXPECT_EQ(frames(DesktopAds::kLoadFrames),
            (std::vector<std::string>{"interstitial_load loaded=0", "rewardedvideo_loadfailed errorcode=3"}));
  // Showing without a finished load opens no card, and the frames that follow are enough for a
  // video to have paid.
  ads_.showInterstitial();
  ads_.showRewarded();
  EXPECT_EQ(ads_.card(), DesktopAds::Card::None);
  EXPECT_TRUE(frames(DesktopAds::kVideoFrames + 1).empty());
}

TEST(DesktopAds, OnlyFailingInTheEnvironmentMakesLoadsFail) {
  // A null pointer is what an unset environment variable reads as; it counts as working, like any
  // word other than "failing".
  EXPECT_EQ(DesktopAds::modeFor(nullptr), FakeAds::Mode::Working);
  EXPECT_EQ(DesktopAds::modeFor(""), FakeAds::Mode::Working);
  EXPECT_EQ(DesktopAds::modeFor("working"), FakeAds::Mode::Working);
  EXPECT_EQ(DesktopAds::modeFor("quiet"), FakeAds::Mode::Working);
  EXPECT_EQ(DesktopAds::modeFor("failing"), FakeAds::Mode::Failing);
}

TEST(DesktopAds, CardsAndBannerScaleWithTheDisplay) {
  const Box close = DesktopAds::closeButton(1280, 720);
  EXPECT_LE(close.right, 1280);
  EXPECT_GE(close.top, 0);
  EXPECT_NEAR(close.right - close.left, 72, 1e-9);
  // A standard 320 × 50 banner, its corner where the game put it, as large
  // against the view's 900 points as on a phone: twice that on a display
  // twice as wide.
  struct Case {
    int width;
    double left, top, right, bottom;
  };
  // At width 900 the corner is 2.6 * 900 / 9 = 260 and 3.7 * 900 / 9 = 370, and adding 320 and 50
  // gives 580 and 420. At 1800 the corner is 520, 740 and the strip 640 by 100, ending at 1160,
  // 840.
  for (Case c : {Case{900, 260, 370, 580, 420}, Case{1800, 520, 740, 1160, 840}}) {
    const Box strip = DesktopAds::bannerStrip(2.6 * c.width / 9, 3.7 * c.width / 9, c.width);
    EXPECT_NEAR(strip.left, c.left, 1e-9) << c.width;
    EXPECT_NEAR(strip.top, c.top, 1e-9) << c.width;
    EXPECT_NEAR(strip.right, c.right, 1e-9) << c.width;
    EXPECT_NEAR(strip.bottom, c.bottom, 1e-9) << c.width;
  }
}

}  // namespace
}  // namespace rt
