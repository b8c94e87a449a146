/*
 * Checks a fake audio player that turns a sound's length and start offset into whole frames and
 * counts them down with each tick. A sound without a set length lasts one second, a loop stays
 * until it is stopped, and pausing holds the countdown.
 */
#include "runtime/services/audio.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// Ticks until the sound stops; the frames it played for.
int framesPlayed(FakeAudio& audio, const std::string& name) {
  int frames = 0;
  // The cap ends the wait for a sound that does not stop, so the frame comparison fails instead of
  // the test hanging.
  while (audio.isPlaying(name) && frames < 100000) {
    audio.tick();
    ++frames;
  }
  return frames;
}

struct Length {
  const char* what;
  std::optional<double> seconds;
  double start;
  int frames;
};

TEST(FakeAudio, OneShotLastsItsLengthInFrames) {
  // At the default 30 frames a second, 2.0 s from 1.0 s gives 30 frames. In doubles (0.8 - 0.1) *
  // 30 comes out just above 21, which a bare round-up would turn into 22. Nothing left to play
  // still counts as one frame.
  const std::vector<Length> cases = {
      {"unknown length is one second", std::nullopt, 0, 30},
      {"two seconds", 2.0, 0, 60},
      {"0.8 s from 0.1 s is 21 frames, not 22", 0.8, 0.1, 21},
      {"part of a frame rounds up", 0.01, 0, 1},
      {"started half-way", 2.0, 1.0, 30},
      {"started past the end", 2.0, 5.0, 1},
      {"zero length", 0.0, 0, 1},
  };
  for (const Length& c : cases) {
    SCOPED_TRACE(c.what);
    FakeAudio audio;
    if (c.seconds) audio.setLength("bell", *c.seconds);
    audio.play("bell", false, c.start);
    EXPECT_EQ(framesPlayed(audio, "bell"), c.frames);
  }
}

TEST(FakeAudio, LoopsStayUntilStoppedAndReplayRestarts) {
  FakeAudio audio(30);
  audio.play("music", true);
  audio.play("bell", false);
  for (int i = 0; i < 20; ++i) audio.tick();
  audio.play("bell", false);  // restarts: a full second again, now last in order
  ASSERT_EQ(audio.playing().size(), 2U);
  EXPECT_EQ(audio.playing()[0].name, "music");
  EXPECT_TRUE(audio.playing()[0].loop);
  EXPECT_EQ(audio.playing()[1].name, "bell");
  EXPECT_FALSE(audio.playing()[1].loop);
  EXPECT_EQ(framesPlayed(audio, "bell"), 30);
  for (int i = 0; i < 1000; ++i) audio.tick();
  EXPECT_TRUE(audio.isPlaying("music"));
  audio.stop("music");
  EXPECT_FALSE(audio.isPlaying("music"));
  EXPECT_EQ(audio.started(), (std::vector<std::string>{"music", "bell", "bell"}));
}

TEST(FakeAudio, StopAllAndPause) {
  FakeAudio audio;
  audio.play("a", true);
  audio.play("b", false);
  audio.setPaused(true);
  // Far more ticks than the 30 frames of b, which must all still be left after the pause.
  for (int i = 0; i < 100; ++i) audio.tick();
  EXPECT_TRUE(audio.isPlaying("b"));
  audio.setPaused(false);
  EXPECT_EQ(framesPlayed(audio, "b"), 30);
  audio.stopAll();
  EXPECT_TRUE(audio.playing().empty());
  // Stopping an unknown name must simply do nothing.
  audio.stop("never played");
}

TEST(FakeAudio, FramesFollowTheFrameRate) {
  FakeAudio audio(60);
  audio.setLength("bell", 0.5);
  audio.play("bell", false);
  EXPECT_EQ(framesPlayed(audio, "bell"), 30);
}

}  // namespace
}  // namespace rt
