/*
 * Checks the random generator in two ways: exact sequences for fixed seeds, and the spread of many
 * draws over ranges and the unit interval. The spread tests use fixed seeds too, so their
 * tolerances give the same result on every run. Only the unpinned clock reseed at the end depends
 * on when it runs.
 */
#include "runtime/services/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <vector>

namespace rt {
namespace {

struct Golden {
  std::uint64_t seed;
  int lo, hi;
  std::vector<int> draws;
};

// Pinned sequences: the web build and every desktop standard library must
// give exactly these, or recorded runs stop repeating.
TEST(Random, SameSeedGivesThePinnedSequence) {
  // The length of each draws list sets how many values are taken. Order matters, as each draw
  // moves the generator on.
  const std::vector<Golden> cases = {
      {12345, 1, 6, {3, 1, 2, 4, 1, 3, 1, 2, 6, 3, 5, 6}},
      {0, -1000000, 1000000, {-778304, -730792, 849928, 200930, 745813}},
  };
  for (const Golden& c : cases) {
    Random r(c.seed);
    std::vector<int> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(r.range(c.lo, c.hi));
    EXPECT_EQ(draws, c.draws) << "seed " << c.seed;
  }
  Random r(2026);
  EXPECT_DOUBLE_EQ(r.unit(), 0.32948160695267537);
  EXPECT_DOUBLE_EQ(r.unit(), 0.5646552811332317);
}

TEST(Random, ReseedingRestartsTheSequence) {
  Random a(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(a.range(0, 1000));
  a.seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1000), first[static_cast<std::size_t>(i)]);
  Random b(8);
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(b.range(0, 1000));
  EXPECT_NE(first, other);
}

TEST(Random, ClosedRangeHitsBothEndsAndNothingOutside) {
  Random r(99);
  std::map<int, int> counts;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) ++counts[r.range(-2, 2)];
  ASSERT_EQ(counts.size(), 5U);
  EXPECT_EQ(counts.begin()->first, -2);
  EXPECT_EQ(counts.rbegin()->first, 2);
  for (const auto& [value, n] : counts) {
    // Each of the 5 values is expected 2000 times, give or take 200.
    EXPECT_NEAR(n, kDraws / 5, kDraws / 5 / 10) << value;
  }
}

// A span of three quarters of 2^32: reducing a 32-bit draw with a bare
// modulo would give the lowest third half of all draws.
TEST(Random, LargeSpansHaveNoModuloBias) {
  Random r(4);
  constexpr std::int64_t kSpan = 3LL << 30;
  // The top of the range is -2^31 + 3 × 2^30 - 1 = 1073741823, which still fits an int.
  constexpr int kHi = static_cast<int>(INT_MIN + kSpan - 1);
  constexpr int kDraws = 30000;
  int lowThird = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int v = r.range(INT_MIN, kHi);
    ASSERT_LE(v, kHi);
    // Widened first, because v - INT_MIN overflows an int once v is 0 or more.
    if (static_cast<std::int64_t>(v) - INT_MIN < kSpan / 3) ++lowThird;
  }
  EXPECT_NEAR(static_cast<double>(lowThird) / kDraws, 1.0 / 3, 0.02);
}

TEST(Random, DegenerateAndWholeRanges) {
  Random r(1);
  EXPECT_EQ(r.range(5, 5), 5);
  // When the limits are crossed the first one comes back, rather than the two being swapped.
  EXPECT_EQ(r.range(5, 4), 5);
  EXPECT_EQ(r.range(INT_MAX, INT_MIN), INT_MAX);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 200; ++i) {
    // This range holds 2^32 values, a count that does not fit in 32 bits.
    const int v = r.range(INT_MIN, INT_MAX);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, UnitStaysInHalfOpenInterval) {
  Random r(3);
  double sum = 0;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    const double u = r.unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    sum += u;
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

TEST(Random, PinnedClockSeedRepeatsRuns) {
  Random a(1);
  a.pinClockSeed(42);
  // The pinned 42 replaces both the clock and the seed 1 given above, so the draws match a
  // generator built with 42.
  a.reseedFromClock();
  Random b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1 << 20), b.range(0, 1 << 20));

  Random unpinned(42);
  unpinned.reseedFromClock();
  // Shows what the other would draw had the reseed done nothing.
  Random pinned(42);
  std::vector<int> x, y;
  for (int i = 0; i < 10; ++i) {
    x.push_back(unpinned.range(0, 1 << 20));
    y.push_back(pinned.range(0, 1 << 20));
  }
  EXPECT_NE(x, y);
}

}  // namespace
}  // namespace rt
