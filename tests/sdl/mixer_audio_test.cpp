// Sound through the mixer: what the game asks is answered by the frame
// count (as headless), with or without an audio device; a missing or broken
// file is logged once and silent.

#include "runtime/backend/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "runtime/services/log.hpp"
#include "tests/runtime/services/temp_dir.hpp"

namespace rt {
namespace {

// A short mono WAV of silence (the mixer reads a file by its content).
void writeSilence(const std::filesystem::path& file, double seconds) {
  // Each sample takes two bytes: half a second is 11025 samples, or 22050 bytes.
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // The value's bytes go out as they lie in memory, which matches the file format on a
  // little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size counts what follows this field: 36 bytes of headers and then the samples, 22086 for
  // half a second.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

// One way to run every test: the driver SDL is told to use, and whether a device is expected to
// open with it.
struct Driver {
  const char* name;
  bool device;
};

class MixerAudioTest : public ::testing::TestWithParam<Driver> {
 protected:
  void SetUp() override {
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) saved_ = d;
    // Set before MixerAudio is built, because SDL reads the variable when its audio starts. The
    // old value is kept for TearDown, where an empty one means the variable is removed.
    setenv("SDL_AUDIODRIVER", GetParam().name, 1);
    writeSilence(dir_.path() / "sBeep.ogg", 0.5);
    std::ofstream(dir_.path() / "sBroken.ogg") << "not a sound";
    audio_ = std::make_unique<MixerAudio>(dir_.path(), &log_);
    // The timeline is told the length by hand, so how long sBeep plays does not depend on decoding
    // its file.
    audio_->timeline().setLength("sBeep", 0.5);
  }
  void TearDown() override {
    // The mixer object has to go before SDL_Quit shuts down the audio beneath it.
    audio_.reset();
    SDL_Quit();  // as the program ends: SDL lets go of what it keeps per thread
    if (saved_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) audio_->tick();
  }
  // Counts lines rather than looking for one, so that a message logged twice is caught.
  int logged(const std::string& what) const {
    int n = 0;
    for (const std::string& line : log_.lines()) n += line.find(what) != std::string::npos ? 1 : 0;
    return n;
  }

  std::string saved_;
  test_util::TempDir dir_;
  Log log_{{}, nullptr};
  std::unique_ptr<MixerAudio> audio_;
};

TEST_P(MixerAudioTest, ASoundPlaysForItsLengthInFramesAndALoopUntilStopped) {
  EXPECT_EQ(audio_->hasDevice(), GetParam().device);
  EXPECT_EQ(logged("no audio device"), GetParam().device ? 0 : 1);
  audio_->play("sBeep", false);
  audio_->play("sBroken", true, 2.5);
  // At 30 frames a second half a second is 15 frames: after 14 the sound still plays, and one more
  // ends it.
  frames(14);
  EXPECT_TRUE(audio_->isPlaying("sBeep"));
  frames(1);
  EXPECT_FALSE(audio_->isPlaying("sBeep")) << "half a second is 15 frames";
  ASSERT_EQ(audio_->playing().size(), 1U);
  EXPECT_EQ(audio_->playing()[0].name, "sBroken");
  EXPECT_TRUE(audio_->playing()[0].loop);
  audio_->stop("sBroken");
  EXPECT_TRUE(audio_->playing().empty());
}

TEST_P(MixerAudioTest, ASoundIsHeardOnceDecodedAndNotPastItsEnd) {
  // The timeline believes in 100 seconds while the file holds half a second, so a start at 10 is
  // valid for the game but past all there is to hear.
  audio_->timeline().setLength("sLate", 100);
  writeSilence(dir_.path() / "sLate.ogg", 0.5);
  audio_->play("sBeep", true);
  audio_->play("sLate", false, 10);  // past the end of its file
  EXPECT_FALSE(audio_->sounding("sBeep")) << "not decoded yet";
  // Waits for the decoding, which otherwise finishes at no fixed moment; the tick after it is
  // where a decoded sound may start.
  audio_->finishLoading();
  frames(1);
  EXPECT_EQ(audio_->sounding("sBeep"), GetParam().device);
  EXPECT_FALSE(audio_->sounding("sLate"));
  EXPECT_TRUE(audio_->isPlaying("sLate")) << "the game's view follows the timeline alone";
  audio_->stop("sBeep");
  EXPECT_FALSE(audio_->sounding("sBeep"));
}

TEST_P(MixerAudioTest, AMissingOrBrokenFileIsLoggedOnceAndSilent) {
  for (int i = 0; i < 3; ++i) {
    audio_->play("sNotMadeYet", false);
    audio_->play("sBroken", false);
    audio_->finishLoading();
    frames(1);
  }
  EXPECT_FALSE(audio_->sounding("sBroken"));
  EXPECT_TRUE(audio_->isPlaying("sNotMadeYet")) << "the game's view does not depend on the file";
  // Three rounds of playing must leave one line. Without a device no line is expected for either
  // file.
  EXPECT_EQ(logged("sNotMadeYet"), GetParam().device ? 1 : 0);
  EXPECT_EQ(logged("sBroken"), GetParam().device ? 1 : 0);
  audio_->setPaused(true);
  frames(100);
  EXPECT_TRUE(audio_->isPlaying("sNotMadeYet")) << "paused, nothing runs out";
  audio_->setPaused(false);
  audio_->stopAll();
  EXPECT_TRUE(audio_->playing().empty());
}

TEST_P(MixerAudioTest, MusicStreamsAtOnceOneTrackAtATimeAndASecondTrackIsDecodedWhole) {
  writeSilence(dir_.path() / "sMusic.ogg", 2);  // past the size that streams
  writeSilence(dir_.path() / "sOther.ogg", 2);
  const bool device = audio_->hasDevice();
  audio_->play("sMusic", true);
  // Started second, while sMusic holds the only stream, so it has to wait for finishLoading().
  audio_->play("sOther", false);
  frames(1);
  EXPECT_EQ(audio_->sounding("sMusic"), device) << "nothing to decode first";
  EXPECT_FALSE(audio_->sounding("sOther")) << "the stream is taken";
  audio_->finishLoading();
  frames(1);
  EXPECT_EQ(audio_->sounding("sOther"), device) << "decoded whole, it sounds from where its timeline is";
  audio_->setPaused(true);
  audio_->setPaused(false);
  EXPECT_EQ(audio_->sounding("sMusic"), device);
  // A track that gives way to another in one frame leaves it the stream.
  audio_->stopAll();
  audio_->play("sOther", true, 1.5);
  // stopAll() has already ended sMusic; stopping it again must not take the stream from sOther,
  // which starts at 1.5 of its 2 seconds and so has something left to sound.
  audio_->stop("sMusic");
  frames(1);
  EXPECT_EQ(audio_->sounding("sOther"), device);
  audio_->stop("sOther");
  EXPECT_FALSE(audio_->sounding("sOther"));
  EXPECT_EQ(logged("sMusic") + logged("sOther"), 0) << testing::PrintToString(log_.lines());
}

INSTANTIATE_TEST_SUITE_P(Devices, MixerAudioTest,
                         ::testing::Values(Driver{"dummy", true}, Driver{"no-such-audio-driver", false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // driver's name with its hyphens cannot serve.
                           return info.param.device ? "WithADevice" : "WithoutADevice";
                         });

}  // namespace
}  // namespace rt
