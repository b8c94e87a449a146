#pragma once
// The desktop's clock as the game reads it: the machine's local time, taken
// once before each frame, so that every read within a frame agrees (and a
// recorded play knows the time each frame saw).

#include "runtime/services/clock.hpp"

namespace rt {

class FrameClock final : public Clock {
 public:
  explicit FrameClock(const Clock& source) : source_(source), now_(source.now()) {}
  [[nodiscard]] DateTime now() const override { return now_; }
  /// Takes the time again (before each frame).
  void sample() { now_ = source_.now(); }

 private:
  const Clock& source_;
  DateTime now_;
};

}  // namespace rt
