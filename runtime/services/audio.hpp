#pragma once
// Sound playback by the game's sound names. A missing device means silence;
// a missing file is logged once.

#include <map>
#include <string>
#include <vector>

namespace rt {

class Audio {
 public:
  struct Playing {
    std::string name;
    bool loop = false;
  };
  virtual ~Audio() = default;
  /// Plays a sound once or looping, from `startSeconds` into the track.
  virtual void play(const std::string& name, bool loop, double startSeconds = 0) = 0;
  virtual void stop(const std::string& name) = 0;
  virtual void stopAll() = 0;
  [[nodiscard]] virtual bool isPlaying(const std::string& name) const = 0;
  /// Each sound playing now, in the order started.
  [[nodiscard]] virtual std::vector<Playing> playing() const = 0;
  /// Runs once a frame (a one-shot ends when its length has played).
  virtual void tick() {}
  /// Pauses or resumes everything (window focus).
  virtual void setPaused(bool /*paused*/) {}
};

/// Silent audio that keeps time: a one-shot plays for its length in frames
/// (one second when unknown), a loop until stopped.
class FakeAudio : public Audio {
 public:
  explicit FakeAudio(int framesPerSecond = 30) : fps_(framesPerSecond) {}
  /// Known lengths in seconds by sound name.
  void setLength(const std::string& name, double seconds) { lengths_[name] = seconds; }
  void play(const std::string& name, bool loop, double startSeconds = 0) override;
  void stop(const std::string& name) override;
  void stopAll() override { sounds_.clear(); }
  [[nodiscard]] bool isPlaying(const std::string& name) const override;
  [[nodiscard]] std::vector<Playing> playing() const override;
  void tick() override;
  /// While paused, one-shots keep the frames they have left.
  void setPaused(bool paused) override { paused_ = paused; }
  /// Every sound started so far, in order (tests).
  [[nodiscard]] const std::vector<std::string>& started() const { return started_; }

 private:
  struct Sound {
    std::string name;
    bool loop;
    int framesLeft;
  };
  int fps_;
  bool paused_ = false;
  std::map<std::string, double> lengths_;
  std::vector<Sound> sounds_;
  std::vector<std::string> started_;
};

}  // namespace rt
