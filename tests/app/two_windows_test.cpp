// Two copies of the program on one data folder, as a player with two windows
// open on one save: both started and past their loader before either plays,
// then both playing at once. Whatever order their steps fall in, the save
// ends with everything both did.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/services/ini.hpp"
#include "tests/app/running_copy.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace nevoria::test {
namespace {

// Logged by the advertising object when this event comes, after the title's
// first frames (where the language button writes the language).
constexpr const char* kReady = "ad-event type=rewardedvideo_adopened\nframes 1\n";
constexpr const char* kReadyLine = "Rewards Video Opened";

std::string videos(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "ad-event type=rewardedvideo_watched amount=1\nframes 1\n";
  return s;
}

class TwoWindows : public ::testing::Test {
 protected:
  // Starts both copies and waits until each has loaded the save and shown
  // its title.
  void startBoth() {
    for (RunningCopy* c : {&a_, &b_}) {
      ASSERT_TRUE(c->running());
      c->send(std::string("start\nframes 2\n") + kReady);
    }
    for (RunningCopy* c : {&a_, &b_}) ASSERT_TRUE(c->waitForLog(kReadyLine)) << c->log();
  }
  void finishBoth() {
    EXPECT_EQ(a_.finish(), 0) << a_.log();
    EXPECT_EQ(b_.finish(), 0) << b_.log();
  }
  [[nodiscard]] std::optional<double> saved(const char* section, const char* key) const {
    return rt::IniStore(dir_.path()).load("config.ini").number(section, key);
  }
  [[nodiscard]] std::optional<std::string> savedText(const char* section, const char* key) const {
    return rt::IniStore(dir_.path()).load("config.ini").text(section, key);
  }

  rt::test_util::TempDir dir_;
  RunningCopy a_{dir_.path().string()};
  RunningCopy b_{dir_.path().string()};
};

TEST_F(TwoWindows, EveryVideoOfBothPaysItsCoin) {
  startBoth();
  a_.send(videos(200));
  b_.send(videos(200));
  finishBoth();
  EXPECT_EQ(saved("store", "balance"), 80 + 400);
  EXPECT_EQ(saved("cloud", "version"), 400);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
    const std::string name = e.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) left.push_back(name);
  }
  EXPECT_TRUE(left.empty()) << left.front();
}

// One window buys the green suit and watches videos; the other switches the
// language and the sound off between its videos.
TEST_F(TwoWindows, APurchaseVideosLanguageAndSoundAllStay) {
  constexpr int kPrice = 50;
  startBoth();
  a_.send(
      "goto rTienda\nframes 2\ntap-object objSantaVerde\nframes 2\ntap-object objAceptaCompra\nframes 2\n" +
      videos(50));
  b_.send(videos(25) + "tap-object objIdioma\nframes 2\n" + videos(25) + "tap-object objSound\nframes 2\n");
  finishBoth();
  EXPECT_EQ(saved("store", "balance"), 80 - kPrice + 100);
  EXPECT_EQ(saved("store", "traje_santa_verde"), 1);
  EXPECT_EQ(saved("suit", "color"), 1) << "worn on purchase";
  EXPECT_EQ(savedText("preferences", "language"), "es");
  EXPECT_EQ(saved("preferences", "sound"), 0);
  EXPECT_EQ(saved("cloud", "version"), 2 + 100) << "the purchase and the wearing, and each video";
}

}  // namespace
}  // namespace nevoria::test
