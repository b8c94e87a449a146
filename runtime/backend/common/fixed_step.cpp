#include "runtime/backend/common/fixed_step.hpp"

#include <algorithm>

namespace rt {

int FixedStep::advance(std::chrono::nanoseconds elapsed) {
  // More than the catch-up limit is never run, so the debt is capped there:
  // a pause of days cannot overflow it. A clock going backwards owes nothing.
  const std::int64_t cap = (kMaxFramesPerUpdate + 1) * kNanosPerSecond;
  if (elapsed.count() > 0) {
    const std::int64_t add = elapsed.count() > cap / fps_ ? cap : elapsed.count() * fps_;
    owed_ = std::min(owed_ + add, cap);
  }
  const std::int64_t due = (owed_ + kSnap.count() * fps_) / kNanosPerSecond;
  if (due > kMaxFramesPerUpdate) {
    owed_ = 0;
    return kMaxFramesPerUpdate;
  }
  owed_ -= due * kNanosPerSecond;
  return static_cast<int>(due);
}

std::chrono::nanoseconds FixedStep::untilNext() const {
  const std::int64_t missing = std::max<std::int64_t>(0, kNanosPerSecond - owed_ - kSnap.count() * fps_);
  return std::chrono::nanoseconds((missing + fps_ - 1) / fps_);
}

}  // namespace rt
