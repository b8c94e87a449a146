/*
 * Keeps time for sounds without playing them. play turns a length into a frame count, and tick
 * lowers it for one-shots and drops those that run out, while loops stay until stopped. play calls
 * stop first, so a name has at most one entry and a replay moves it to the end.
 */
#include "runtime/services/audio.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

constexpr double kUnknownLengthSeconds = 1.0;
// Lengths like 1.1 s do not multiply out exactly; a sliver over a whole
// frame is rounding, not another frame.
constexpr double kFrameSlack = 1e-9;
constexpr double kMaxFrames = 1e9;

}  // namespace

void FakeAudio::play(const std::string& name, bool loop, double startSeconds) {
  stop(name);
  auto known = lengths_.find(name);
  const double length = known == lengths_.end() ? kUnknownLengthSeconds : known->second;
  // A part frame counts as a whole one: 1 s started at 0.25 s with 30 frames per second is 22.5,
  // so 23.
  const double frames = std::ceil((length - startSeconds) * fps_ - kFrameSlack);
  // A start at or past the end still lasts one frame, as does a result that is not finite.
  const int framesLeft = std::isfinite(frames) ? static_cast<int>(std::clamp(frames, 1.0, kMaxFrames)) : 1;
  sounds_.push_back(Sound{name, loop, framesLeft});
  started_.push_back(name);
}

void FakeAudio::stop(const std::string& name) {
  sounds_.erase(
      std::remove_if(sounds_.begin(), sounds_.end(), [&](const Sound& s) { return s.name == name; }),
      sounds_.end());
}

bool FakeAudio::isPlaying(const std::string& name) const {
  return std::any_of(sounds_.begin(), sounds_.end(), [&](const Sound& s) { return s.name == name; });
}

std::vector<Audio::Playing> FakeAudio::playing() const {
  std::vector<Playing> out;
  out.reserve(sounds_.size());
  for (const Sound& s : sounds_) out.push_back(Playing{s.name, s.loop});
  return out;
}

void FakeAudio::tick() {
  if (paused_) return;
  for (Sound& s : sounds_) {
    if (!s.loop) --s.framesLeft;
  }
  sounds_.erase(std::remove_if(sounds_.begin(), sounds_.end(),
                               [](const Sound& s) { return !s.loop && s.framesLeft <= 0; }),
                sounds_.end());
}

}  // namespace rt
