#pragma once
// Uniform whole numbers from one seedable generator (the same sequence on
// every platform and standard library).

#include <cstdint>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { seed_(seed); }
  void seed(std::uint64_t s) { seed_(s); }
  /// A uniform whole number in [lo, hi], both included; lo when hi < lo.
  int range(int lo, int hi);
  /// Uniform in [0, 1).
  double unit();
  /// Reseeds from the clock; headless runs pin the seed so runs repeat.
  void reseedFromClock();
  /// The seed the generator was last seeded with (a recorded run names it).
  [[nodiscard]] std::uint64_t lastSeed() const { return lastSeed_; }
  /// Fixes what "reseed from the clock" reseeds with (tests, headless runs).
  void pinClockSeed(std::uint64_t s) {
    pinned_ = true;
    pinnedSeed_ = s;
  }

 private:
  void seed_(std::uint64_t s);
  std::uint64_t next();
  std::uint64_t s_[2] = {0, 0};
  std::uint64_t lastSeed_ = 0;
  bool pinned_ = false;
  std::uint64_t pinnedSeed_ = 0;
};

}  // namespace rt
