#pragma once
// Sound through SDL2_mixer. What the game asks (is it playing, what plays)
// is answered by a frame-counted timeline, the headless audio's own, so a
// play recorded on the desktop replays headless exactly; the mixer only
// makes it heard. The device is opened on a thread of its own, so that the
// window's first frame never waits for it, and files are decoded on
// another: a sound starts sounding when both are ready, at the point its
// timeline has reached. Music (a file of kStreamFileBytes and more) is not
// decoded whole but streams through the mixer's music stream, one track at
// a time; a second track asked for while one streams is decoded whole, as
// the sound effects are. No audio device: silence, logged, never a crash. A
// sound file that is missing or broken is logged once and stays silent.

#include <SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/backend/common/timed_audio.hpp"

struct SDL_Thread;

namespace rt {

class Log;
class SoundLoader;

class MixerAudio : public TimedAudio {
 public:
  static constexpr int kFrequency = 22050;  // the sounds' own rate
  static constexpr int kChannels = 1;       // and they are all mono
  static constexpr int kBufferFrames = 1024;
  static constexpr int kMixChannels = 32;
  /// Decoded sounds kept past this are let go, least recently played first.
  static constexpr std::size_t kCacheBytes = 24u << 20;
  /// A sound file this large (some ten seconds of music) streams.
  static constexpr std::uintmax_t kStreamFileBytes = 64u << 10;

  MixerAudio(std::filesystem::path soundDir, Log* log);
  ~MixerAudio() override;
  /// The program is ending: every sound stops and the device falls silent
  /// now, but stays open to the process's end (closing it waits while
  /// SDL's sound thread drains two of its buffers, about 90 ms).
  void leaveOpenToTheEnd();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  /// Whether there is a device (waits until its opening is over).
  [[nodiscard]] bool hasDevice();
  /// Whether a sound is heard now (not only in the game's timeline).
  [[nodiscard]] bool sounding(const std::string& name) const;
  /// Waits for the device and the files being decoded and takes them in (tests).
  void finishLoading();

  void play(const std::string& name, bool loop, double startSeconds = 0) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  void tick() override;
  void setPaused(bool paused) override;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::size_t bytes = 0;
  };
  struct Voice {
    bool loop = false;
    double startSeconds = 0;
    int framesWaited = 0;  // frames of the timeline gone by before it could sound
    bool started = false;
    int channel = -1;
    Mix_Chunk* sounding = nullptr;  // what the channel was given (it may be free again and play another)
    Mix_Chunk* tail = nullptr;      // the rest of a track started part-way, not owned by the cache
    bool loopStarted = false;
    bool wantsStream = false;  // music, until it streams or is decoded whole
    bool streamed = false;     // it is what the music stream plays
  };
  /// On the opening thread: the device, or why there is none.
  static int openDevice(void* self);
  static const char* noSoundCard();
  /// Once the opening is over: takes the device, or logs that there is none.
  void deviceOpened();
  void waitForDevice();
  [[nodiscard]] bool available(const std::string& name, Voice& v);
  void requestDecoding(const std::string& name);
  void startStream(const std::string& name, Voice& v);
  void waitOneFrame();
  void startIfReady(const std::string& name);
  void loopFromTheStart(const std::string& name);
  void takeDecoded();
  void start(const std::string& name, Voice& v);
  void halt(const std::string& name);
  [[nodiscard]] bool sounds(const Voice& v) const;
  void trimCache();

  std::filesystem::path soundDir_;
  Log* log_;
  bool device_ = false;
  bool leftOpen_ = false;
  SDL_Thread* opener_ = nullptr;  // while the device is being opened
  std::atomic<bool> openingOver_{false};
  bool opened_ = false;    // what the opening thread found
  std::string openError_;  // and why it failed
  bool paused_ = false;
  int frequency_ = kFrequency;  // as the device opened
  int frameBytes_ = 0;
  int bytesPerSecond_ = 0;
  std::unique_ptr<SoundLoader> loader_;
  std::map<std::string, Sound> sounds_;
  std::set<std::string> loading_;
  std::set<std::string> unplayable_;
  std::list<std::string> recent_;  // most recently played first
  std::size_t bytes_ = 0;
  std::map<std::string, Voice> voices_;
  Mix_Music* music_ = nullptr;  // the track streaming now
};

}  // namespace rt
