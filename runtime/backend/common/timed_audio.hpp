#pragma once
// Sound that answers what the game asks (is it playing, what plays) from
// the headless audio's frame-counted timeline, so a play on any platform
// replays headless exactly; the platform's own sound only makes it heard.

#include <string>
#include <vector>

#include "runtime/services/audio.hpp"

namespace rt {

class TimedAudio : public Audio {
 public:
  /// The timeline the game's questions are answered from (lengths are set on it).
  FakeAudio& timeline() { return timeline_; }
  [[nodiscard]] bool isPlaying(const std::string& name) const override { return timeline_.isPlaying(name); }
  [[nodiscard]] std::vector<Playing> playing() const override { return timeline_.playing(); }

 protected:
  FakeAudio timeline_;
};

}  // namespace rt
