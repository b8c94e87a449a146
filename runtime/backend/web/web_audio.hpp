#pragma once
// Sound through the page's WebAudio. What the game asks (is it playing,
// what plays) is answered by the headless audio's frame-counted timeline,
// as on the desktop; the page only makes it heard. The page fetches and
// decodes a file the first time it is played and starts it where its
// timeline has got to by then (the ticks counted here, sent with each
// frame), so a slow network never holds up a frame. The page is silent
// until the first touch unlocks the browser's sound; loops then start at
// their place, one-shots already asked for are not replayed late.

#include <set>
#include <string>
#include <vector>

#include "runtime/backend/common/timed_audio.hpp"

namespace rt {

class WebAudio : public TimedAudio {
 public:
  /// Frames the timeline has run (not counting paused ones).
  [[nodiscard]] int tickCount() const { return ticks_; }

  void play(const std::string& name, bool loop, double startSeconds = 0) override;
  void stop(const std::string& name) override;
  void stopAll() override;
  void tick() override;
  void setPaused(bool paused) override;

 private:
  std::set<std::string> heard_;
  int ticks_ = 0;
  bool paused_ = false;
};

}  // namespace rt
