#pragma once
// The simulation's fixed step: 30 frames a second, whatever the display's
// refresh rate. Time is counted exactly (nanoseconds times the frame rate),
// so frames neither drift nor speed up at 144 Hz; after a stall at most
// kMaxFramesPerUpdate frames run and the rest of the debt is dropped, so
// a slow frame never makes the next one slower (no spiral). A frame due
// within kSnap runs now: a display refreshing at the game's own rate (or a
// multiple) then runs one frame per refresh instead of jittering 0, 2, 0, 2.

#include <chrono>
#include <cstdint>

#include "runtime/types.hpp"

namespace rt {

class FixedStep {
 public:
  static constexpr int kMaxFramesPerUpdate = 4;
  static constexpr std::chrono::nanoseconds kSnap{500'000};

  explicit FixedStep(int framesPerSecond = kFramesPerSecond) : fps_(framesPerSecond) {}

  /// Time has passed: returns how many frames to run now.
  int advance(std::chrono::nanoseconds elapsed);
  /// How long until the next frame is due.
  [[nodiscard]] std::chrono::nanoseconds untilNext() const;
  /// Forgets the time owed (after a pause), so that resuming does not rush.
  void reset() { owed_ = 0; }

 private:
  static constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
  int fps_;
  // Time owed to the simulation, in nanoseconds times the frame rate: one
  // frame is exactly kNanosPerSecond of it. Below 0 by up to kSnap when a
  // frame ran a little early.
  std::int64_t owed_ = 0;
};

}  // namespace rt
