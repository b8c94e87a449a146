#pragma once
// Local time. The desktop clock reads the machine's; the fake stands still
// until told otherwise.

#include "runtime/services/calendar.hpp"

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  /// The present local date and time.
  [[nodiscard]] virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] DateTime now() const override;
};

class FakeClock final : public Clock {
 public:
  FakeClock() : now_{2026, 12, 1, 10, 0, 0} {}
  [[nodiscard]] DateTime now() const override { return now_; }
  void set(const DateTime& t) { now_ = t; }
  void advanceSeconds(long long s) { now_ = addSeconds(now_, s); }

 private:
  DateTime now_;
};

}  // namespace rt
