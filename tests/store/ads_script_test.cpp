// The adverts through the program itself: a headless script sees the
// service's calls in start-up order, the banner's place on a 900-pixel
// display, and drives a rewarded video to the balance.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/run_binary.hpp"

namespace nevoria::test {
namespace {

TEST(AdvertsScript, StartUpBannerAndARewardedVideoToTheBalance) {
  // The tile stands in the title's middle, where only the logo is.
  ProgramRun r = runScript(
      "display 900 506\nstart\ndump ads\necho --\n"
      "frames 30\ncreate objBanner 0 0\ncreate objVideoRecompensado 450 160\n"
      "tap-object objVideoRecompensado\nframes 2\n"
      "ad-event type=rewardedvideo_watched amount=10\nad-event type=rewardedvideo_adclosed\nframes 1\n"
      "dump ads\necho --\ndump count objDebesTerminarVideo\ndump save\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string start = std::string("initialise interstitial=") + NEVORIA_AD_INTERSTITIAL_ID +
                            " app=" + NEVORIA_AD_APP_ID +
                            "\nset_test_mode 0 device=" + NEVORIA_AD_TEST_DEVICE +
                            "\nload_interstitial\nload_rewarded unit=" + NEVORIA_AD_REWARDED_ID + "\n";
  const std::string after =
      start + "add_banner unit=" + NEVORIA_AD_BANNER_ID +
      " size=1 x=260 y=370\nshow_rewarded\nload_rewarded unit=" + NEVORIA_AD_REWARDED_ID + "\n";
  EXPECT_EQ(r.out.substr(0, start.size() + 3 + after.size() + 3), start + "--\n" + after + "--\n");
  EXPECT_NE(r.out.find("count objDebesTerminarVideo 0\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("store/balance=90\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace nevoria::test
