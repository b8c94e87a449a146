// The desktop program from the outside: the checks for people
// (--screenshot, --record, --scene), the notifications list, the windowed
// benchmark, and a clear exit without a display.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runtime/services/notifications.hpp"
#include "tests/runtime/services/temp_dir.hpp"
#include "tests/sdl/program_run.hpp"

namespace rt {
namespace {

using test_util::runNevoria;

// Starts the built program as a separate process and judges it by its exit status, its output and
// the files it leaves. Each test has its own temporary data directory, so no saved state passes
// from one test to another. Tests that need a file prepare it there before the run.
class ProgramTest : public ::testing::Test {
 protected:
  std::string dataDir() const { return "--data-dir " + dir_.path().string(); }
  test_util::TempDir dir_;
};

TEST_F(ProgramTest, AScreenshotIsAPictureOfTheWindowAfterItsFrames) {
  const std::string shot = (dir_.path() / "shot.png").string();
  const auto r = runNevoria(dataDir() + " --screenshot " + shot + " --frames 3");
  ASSERT_EQ(r.status, 0) << r.err;
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_GE(png->w, 320);
  // 900 / 506 is about 1.779 and 16 / 9 about 1.778, so the tolerance of 0.02 covers both that gap
  // and whole-pixel rounding.
  EXPECT_NEAR(static_cast<double>(png->w) / png->h, 16.0 / 9.0, 0.02)
      << "the window keeps the picture's shape";
  SDL_FreeSurface(png);
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "config.ini")) << "the title's start-up ran";
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndExitsWithStatusOne) {
  // The env prefix removes the variables for the child process alone; the test's own environment
  // stays as it was.
  const auto r = runNevoria(dataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << "it says what runs without one";
}

TEST_F(ProgramTest, AnUnknownSceneIsAnErrorWithStatusTwo) {
  const auto r = runNevoria(dataDir() + " --scene rNowhere --frames 1");
  // Status 2 sets a bad argument apart from the missing display, which gives 1.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("no scene named rNowhere"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, APlayRecordedInTheWindowReplaysHeadless) {
  const std::string record = (dir_.path() / "play.txt").string();
  const auto played = runNevoria(dataDir() + " --scene rTienda --frames 12 --record " + record);
  ASSERT_EQ(played.status, 0) << played.err;
  // The first run has exited, so its script is complete and can be extended. The added command
  // makes the replay print the scene it reached.
  std::ofstream(record, std::ios::app) << "dump scene\n";
  // No data directory is passed: what the replay needs to start from is in the script.
  const auto replayed = runNevoria("--headless --script " + record);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, "scene rTienda 16\n");
}

TEST_F(ProgramTest, PendingNotificationsAreListedFromTheirFile) {
  {
    // The block ends before the program starts, so this object is gone by the time the file is
    // read.
    Notifications n(dir_.path() / "notifications.txt");
    n.schedule(DateTime{2027, 12, 25, 0, 0, 0}, "HO HO HO\tFeliz Navidad 🎅", "Gracias por jugar",
               "christmas");
    n.schedule(DateTime{2026, 12, 2, 10, 0, 0}, "Santa", "Tu recompensa", "daily_reward");
  }
  const auto r = runNevoria(dataDir() + " --notifications");
  EXPECT_EQ(r.status, 0) << r.err;
  // The list keeps the order of scheduling, not of dates: 2027 stands before 2026. The tab inside
  // the title comes through unchanged.
  EXPECT_EQ(
      r.out,
      "christmas fire=2027-12-25 00:00:00 title=\"HO HO HO\tFeliz Navidad 🎅\" body=\"Gracias por jugar\"\n"
      "daily_reward fire=2026-12-02 10:00:00 title=\"Santa\" body=\"Tu recompensa\"\n");
  // Nothing has created this directory, and that counts as an empty list.
  const auto none = runNevoria("--data-dir " + (dir_.path() / "empty").string() + " --notifications");
  EXPECT_EQ(none.out, "no pending notifications\n");
}

TEST_F(ProgramTest, TheStressBenchmarkRunsDrawnInAWindow) {
  const auto r = runNevoria("--bench stress --instances 40 --frames 10 --draw --window");
  EXPECT_EQ(r.status, 0) << r.err;
  // The hit count is left open; only the start of the line is fixed.
  EXPECT_EQ(r.out.rfind("frames=10 instances=40 hits=", 0), 0U) << r.out;
  EXPECT_NE(r.out.find(" renderer="), std::string::npos) << r.out;
  EXPECT_EQ(runNevoria("--bench stress --window").status, 2) << "a window needs --draw";
}

}  // namespace
}  // namespace rt
