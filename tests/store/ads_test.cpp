// The advertising controller and the advert objects: the start-up calls,
// the polls, the service's answers, the banner's place, the interstitial
// request and the ad removal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/ads/obj_banner.hpp"
#include "store/ads/obj_inicia_admob.hpp"
#include "tests/frontend/level_frame/frame_fixture.hpp"

namespace nevoria::test {
namespace {

using Lines = std::vector<std::string>;

// The call that asks for a rewarded video, as the service's list shows it. Tests count this line
// to learn how often one was asked for.
const std::string kLoadRewarded = std::string("load_rewarded unit=") + NEVORIA_AD_REWARDED_ID;

class Adverts : public FrameTest {};

TEST_F(Adverts, StartUpTalksToTheServiceInOrderOnceForTheWholeProgram) {
  g.run("start");
  // The whole list is compared, so a call too many or out of order fails as well as a missing one.
  EXPECT_EQ(ads(), (Lines{
                       std::string("initialise interstitial=") + NEVORIA_AD_INTERSTITIAL_ID +
                           " app=" + NEVORIA_AD_APP_ID,
                       std::string("set_test_mode 0 device=") + NEVORIA_AD_TEST_DEVICE,
                       "load_interstitial",
                       kLoadRewarded,
                   }));
  EXPECT_EQ(g.field("banner_id"), NEVORIA_AD_BANNER_ID);
  // The loads have been asked for but not answered, so both flags are still down.
  EXPECT_EQ(g.field("interstitial_loaded"), "0");
  EXPECT_EQ(g.field("rewarded_loaded"), "0");
  EXPECT_EQ(g.field("rewarded_viewed"), "0");
  // The same controller hears the service in every scene; scene changes
  // neither make another one nor start the service again.
  g.run("goto rTienda\nframes 1\ngoto rInicio\nframes 1");
  // rfind with position 0 matches only at the start of the line, so this asks whether the line
  // begins with the controller's name.
  EXPECT_EQ(g.line("dump instances objIniciaAdMob").rfind("objIniciaAdMob ", 0), 0U);
  // Still the four calls of the start: two changes of scene added none.
  EXPECT_EQ(ads().size(), 4U);
}

TEST_F(Adverts, PollsRaiseTheLoadedFlagsWithoutAnyEvent) {
  // The quiet service raises no event, so only the controller's own poll can lift the flags. After
  // 29 frames they are down, and the 30th brings the poll.
  g.run("ads quiet\nstart\nframes 29");
  EXPECT_EQ(g.field("interstitial_loaded"), "0");
  EXPECT_EQ(g.field("rewarded_loaded"), "0");
  g.run("frames 1");
  EXPECT_EQ(g.field("interstitial_loaded"), "1");
  EXPECT_EQ(g.field("rewarded_loaded"), "1");
}

TEST_F(Adverts, RecordsNotTaggedWithTheGamesIdChangeNothing) {
  open(kScene, "ads quiet\n");
  // Everything a script can dump here is joined into one string and compared before and after, so
  // a side effect in the log, the save or the instances shows too.
  const std::string everything = "dump state\ndump ads\ndump log\ndump instances\ndump save";
  const std::string before = g.run(everything);
  for (const char* type :
       {"interstitial_load loaded=1", "interstitial_closed", "rewardedvideo_adloaded",
        "rewardedvideo_loadfailed errorcode=3", "rewardedvideo_adopened", "rewardedvideo_videostarted",
        "rewardedvideo_watched amount=10", "rewardedvideo_adclosed"}) {
    // The records are of types the controller does answer; only the id differs from the game's.
    // Each gets a frame of its own in which it could take effect.
    g.run(std::string("ad-event id=9818 type=") + type + "\nframes 1");
  }
  // An id that is not a number must be refused as well, even on the record that would pay coins.
  g.run("ad-event type=rewardedvideo_watched amount=10 id=abc\nframes 1");
  EXPECT_EQ(g.run(everything), before);
}

TEST_F(Adverts, EachAnswerDoesItsOwnPart) {
  struct Case {
    const char* event;
    Lines calls;
    Lines logLines;
  };
  // Each case lists the calls and log lines its event must add. Empty lists are claims too: a
  // banner's load and an unknown type must pass without a call or a line.
  const Case cases[] = {
      {"type=interstitial_closed", {"load_interstitial"}, {}},
      {"type=rewardedvideo_loadfailed errorcode=3", {kLoadRewarded}, {"Error Code: 3"}},
      {"type=rewardedvideo_adopened", {}, {"Rewards Video Opened"}},
      {"type=rewardedvideo_videostarted", {}, {"Rewards Video Started"}},
      {"type=banner_load", {}, {}},
      {"type=something_new loaded=1", {}, {}},
  };
  for (const Case& c : cases) {
    // Every case gets a new game, so flags or requests left by one event cannot change the answer
    // to the next.
    FrameGame fresh;
    fresh.open(kScene, "ads quiet\n");
    // The start has already filled the call list and the log. Their lengths are noted here so that
    // only what the event adds is compared.
    const std::size_t calls = fresh.ads().size();
    const std::size_t logged = fresh.g.lines("dump log").size();
    fresh.g.run(std::string("ad-event ") + c.event + "\nframes 1");
    EXPECT_EQ(fresh.adsSince(calls), c.calls) << c.event;
    Lines log = fresh.g.lines("dump log");
    EXPECT_EQ(Lines(log.begin() + static_cast<long>(logged), log.end()), c.logLines) << c.event;
  }
}

TEST_F(Adverts, TheInterstitialLoadEventRaisesTheFlagOnlyWhenItLoaded) {
  open(kScene, "ads quiet\n");
  // The event's arrival is not enough: with loaded=0 the flag must stay down.
  g.run("ad-event type=interstitial_load loaded=0\nframes 1");
  EXPECT_EQ(g.field("interstitial_loaded"), "0");
  g.run("ad-event type=interstitial_load loaded=1\nframes 1");
  EXPECT_EQ(g.field("interstitial_loaded"), "1");
}

TEST_F(Adverts, AFailedVideoIsAskedForAgainAtOnceEachTimeItFails) {
  open(kScene, "ads failing\n");
  g.run("frames 30");
  Lines log = g.lines("dump log");
  EXPECT_TRUE(has(log, "Error Code: 3"));
  Lines calls = ads();
  // One request comes from the start and one from the first failure. The second request fails
  // within the next 30 frames and brings the third.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kLoadRewarded), 2);
  EXPECT_EQ(g.field("rewarded_loaded"), "0");
  // A failed interstitial is not asked for again.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "load_interstitial"), 1);
  g.run("frames 30");
  calls = ads();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kLoadRewarded), 3);
}

// ---- The rewarded video's end ----------------------------------------------

TEST_F(Adverts, AVideoWatchedToTheEndPaysItsAmountOnceAndShowsNoNotice) {
  for (const char* amount : {"10", "25"}) {
    FrameGame fresh;
    fresh.open();
    const std::size_t calls = fresh.ads().size();
    // Watched comes before closed, both within one frame. The first record marks the video as
    // seen, the second finds the mark, shows no notice and clears it, so a later video closed
    // early is not taken for a watched one.
    fresh.g.run(std::string("ad-event type=rewardedvideo_watched amount=") + amount +
                "\nad-event type=rewardedvideo_adclosed\nframes 1");
    // A new game holds 80 coins, so the two cases end at 90 and 105.
    const std::string balance = std::to_string(80 + std::stoi(amount));
    EXPECT_EQ(fresh.g.field("Balance"), balance);
    EXPECT_EQ(fresh.g.saved("store/balance"), balance) << "the coins are saved at once";
    EXPECT_EQ(fresh.g.field("rewarded_viewed"), "0");
    EXPECT_EQ(fresh.count("objDebesTerminarVideo"), 0);
    EXPECT_EQ(fresh.adsSince(calls), Lines{kLoadRewarded}) << "the next video is asked for";
    Lines log = fresh.g.lines("dump log");
    EXPECT_TRUE(has(log, "Rewards Video Watched"));
    EXPECT_TRUE(has(log, "Rewards Video Closed"));
  }
}

TEST_F(Adverts, AVideoClosedBeforeItsEndPaysNothingAndSaysSoForTwoSeconds) {
  open(kScene, "language es\n");
  const std::size_t calls = ads().size();
  // Closed without a watched record before it is how a video left early looks to the controller.
  g.run("ad-event type=rewardedvideo_adclosed\nframes 1");
  EXPECT_EQ(g.field("Balance"), "80");
  EXPECT_EQ(count("objDebesTerminarVideo"), 1);
  EXPECT_TRUE(has(g.lines("dump texts"), R"(world 300 115 fWinterMedia #ffffff "Debes ver todo el video")"));
  EXPECT_EQ(adsSince(calls), Lines{kLoadRewarded});
  // One frame has run since the event. These 59 make 60, the two seconds of the notice, and the
  // frame after them removes it.
  g.run("frames 59");
  EXPECT_EQ(count("objDebesTerminarVideo"), 1) << "still there in the 60th frame of its life";
  g.run("frames 1");
  EXPECT_EQ(count("objDebesTerminarVideo"), 0);
}

TEST_F(Adverts, AWatchedRecordWithoutAnAmountPaysNothingAndIsLogged) {
  open();
  // Taken before the records arrive, so that a save made in answer to them would show as a changed
  // version.
  const std::string version = g.saved("cloud/version");
  g.run("ad-event type=rewardedvideo_watched\nad-event type=rewardedvideo_adclosed\nframes 1");
  EXPECT_EQ(g.field("Balance"), "80");
  EXPECT_EQ(g.saved("cloud/version"), version) << "nothing was written";
  EXPECT_EQ(count("objDebesTerminarVideo"), 0) << "the video was watched all the same";
  EXPECT_TRUE(has(g.lines("dump log"), "Rewards Video Watched without an amount: nothing credited"));
}

// ---- Banner ----------------------------------------------------------------

TEST_F(Adverts, TheBannerStandsWhereTheDisplaysWidthPutsIt) {
  struct Case {
    int width, height;
    const char* call;
  };
  // Only the width sets the scale. At 900 the banner stands at (260, 370) whether the height is
  // 506 or 2000; at 1800 the factor is 1800 / 900 = 2, which gives (520, 740).
  for (Case c : {Case{900, 506, "size=1 x=260 y=370"}, Case{900, 2000, "size=1 x=260 y=370"},
                 Case{1800, 1012, "size=1 x=520 y=740"}}) {
    FrameGame fresh;
    fresh.open(kScene, "display " + std::to_string(c.width) + " " + std::to_string(c.height) + "\n");
    fresh.g.run("create objBanner 0 0");
    EXPECT_EQ(fresh.ads().back(), std::string("add_banner unit=") + NEVORIA_AD_BANNER_ID + " " + c.call)
        << c.width << " x " << c.height;
  }
}

TEST_F(Adverts, RemovingABannerTakesItAway) {
  open();
  g.run("create objBanner 0 0");
  const std::size_t calls = ads().size();
  // The object is removed through the engine, not by a script command. Its removal alone has to
  // take the banner off the screen.
  g.engine().removeAll<objBanner>();
  EXPECT_EQ(adsSince(calls), Lines{"remove_banner"});
  EXPECT_FALSE(g.host().ads.bannerShown());
}

TEST_F(Adverts, TwoInterstitialRequestsAfterOneLoadShowItOnce) {
  open();
  // Thirty frames let the load be noticed. Without the flag up, the requests below would do
  // nothing and the test would prove nothing.
  g.run("frames 30");
  ASSERT_EQ(g.field("interstitial_loaded"), "1");
  const std::size_t calls = ads().size();
  // The first request shows the advert and lowers the flag; the second, in the same run, finds it
  // down and makes no call.
  g.run("create objIntersticial 0 0\ncreate objIntersticial 0 0");
  EXPECT_EQ(adsSince(calls), Lines{"show_interstitial"});
  EXPECT_EQ(g.field("interstitial_loaded"), "0");
}

TEST_F(Adverts, AnInterstitialRequestWithNoneLoadedLeavesNoTrace) {
  open();
  const std::size_t calls = ads().size();
  g.run("create objIntersticial 0 0\nframes 1");
  EXPECT_EQ(ads().size(), calls);
  EXPECT_EQ(g.field("interstitial_loaded"), "0");
}

TEST_F(Adverts, TheAdRemovalStopsBannersAndInterstitialsButNotTheVideo) {
  // The removal is in the store's save before the scene opens, as it would be for a player who
  // bought it earlier.
  open(kScene, "ini store no_ads 1\n");
  g.run("frames 30");
  const std::size_t calls = ads().size();
  g.run("create objBanner 0 0\ncreate objIntersticial 0 0");
  EXPECT_EQ(count("objBanner"), 1) << "the banner object is there, without a banner";
  EXPECT_EQ(ads().size(), calls);
  EXPECT_EQ(g.field("interstitial_loaded"), "1") << "the loaded interstitial is kept";
  g.engine().removeAll<objBanner>();
  // Removing the object sends the call even though this one never added a banner.
  EXPECT_EQ(adsSince(calls), Lines{"remove_banner"});

  // The rewarded video does not look at the removal: the tap shows it, and watching it takes the
  // balance from 80 to 90.
  g.run("create objVideoRecompensado 450 300\ntap-object objVideoRecompensado\nframes 2");
  EXPECT_EQ(ads().back(), "show_rewarded");
  g.run("ad-event type=rewardedvideo_watched amount=10\nad-event type=rewardedvideo_adclosed\nframes 1");
  EXPECT_EQ(g.field("Balance"), "90");
}

}  // namespace
}  // namespace nevoria::test
