#pragma once
// Sound through SDL2_mixer. What the game asks (is it playing, what plays)
// is answered by a frame-counted timeline, the headless audio's own, so a
// play recorded on the desktop replays headless exactly; the mixer only
// makes it heard. Files are decoded on a thread of their own: a sound
// starts sounding when it is ready, at the point its timeline has reached.
// No audio device: silence, logged, never a crash. A sound file that is
// missing or broken is logged once and stays silent.

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/backend/common/timed_audio.hpp"

struct Mix_Chunk;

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

  MixerAudio(std::filesystem::path soundDir, Log* log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  [[nodiscard]] bool hasDevice() const { return device_; }
  /// Whether a sound is heard now (not only in the game's timeline).
  [[nodiscard]] bool sounding(const std::string& name) const;
  /// Waits for the files being decoded and takes them in (tests).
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
  };
  [[nodiscard]] bool available(const std::string& name);
  void takeDecoded();
  void start(const std::string& name, Voice& v);
  void halt(const std::string& name);
  [[nodiscard]] static bool sounds(const Voice& v);
  void trimCache();

  std::filesystem::path soundDir_;
  Log* log_;
  bool device_ = false;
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
};

}  // namespace rt
