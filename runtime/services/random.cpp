#include "runtime/services/random.hpp"

#include <chrono>

namespace rt {

namespace {

constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;
constexpr int kUnitBits = 53;  // a double's mantissa
constexpr double kUnitScale = 1.0 / static_cast<double>(1ULL << kUnitBits);
constexpr std::uint64_t kTwoTo32 = 1ULL << 32;

// splitmix64: spreads any seed, 0 included, over a well-mixed state.
std::uint64_t splitMix(std::uint64_t& state) {
  std::uint64_t z = (state += kGoldenGamma);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::seed_(std::uint64_t s) {
  lastSeed_ = s;
  std::uint64_t state = s;
  s_[0] = splitMix(state);
  s_[1] = splitMix(state);
  if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;  // the one state the generator cannot leave
}

// xoroshiro128+ (rotations 24, 16, 37).
std::uint64_t Random::next() {
  const std::uint64_t s0 = s_[0];
  std::uint64_t s1 = s_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  s_[0] = rotateLeft(s0, 24) ^ s1 ^ (s1 << 16);
  s_[1] = rotateLeft(s1, 37);
  return result;
}

// The high 32 bits are the generator's best; values below the threshold are
// drawn again so that every outcome has the same number of sources.
int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  std::uint64_t draw = next() >> 32;
  if (span < kTwoTo32) {
    const std::uint64_t threshold = (kTwoTo32 - span) % span;
    while (draw < threshold) draw = next() >> 32;
    draw %= span;
  }
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw));
}

double Random::unit() {
  return static_cast<double>(next() >> (64 - kUnitBits)) * kUnitScale;
}

void Random::reseedFromClock() {
  if (pinned_) {
    seed(pinnedSeed_);
    return;
  }
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  seed(static_cast<std::uint64_t>(wall) ^ rotateLeft(static_cast<std::uint64_t>(ticks), 32));
}

}  // namespace rt
