// The motion's own sin, cos, atan2 and hypot: exact where the engine relies
// on exactness, symmetric, and within an ulp of a long double reference
// over dense sweeps (the same bits on every platform come from the code
// using only IEEE-exact operations; the browser parity scripts show it).

#include "runtime/det_math.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace rt::math {
namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;

// How many units in the last place `got` lies from `want`.
double ulpsOff(double got, long double want) {
  const auto w = static_cast<double>(want);
  if (w == 0) return got == 0 ? 0 : std::numeric_limits<double>::infinity();
  const double ulp = std::nextafter(std::fabs(w), std::numeric_limits<double>::infinity()) - std::fabs(w);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - want) / ulp);
}

TEST(DetMath, RightAnglesGiveExactComponentsWithoutNegativeZero) {
  struct Case {
    double degrees, sin, cos;
  };
  for (Case c : {Case{0, 0, 1},
                 {90, 1, 0},
                 {180, 0, -1},
                 {270, -1, 0},
                 {360, 0, 1},
                 {450, 1, 0},
                 {-90, -1, 0},
                 {-180, 0, -1},
                 {-0.0, 0, 1},
                 {900000090, 1, 0},
                 {-720, 0, 1}}) {
    EXPECT_EQ(sinDeg(c.degrees), c.sin) << c.degrees;
    EXPECT_EQ(cosDeg(c.degrees), c.cos) << c.degrees;
    EXPECT_FALSE(std::signbit(sinDeg(c.degrees)) && sinDeg(c.degrees) == 0) << "sin " << c.degrees;
    EXPECT_FALSE(std::signbit(cosDeg(c.degrees)) && cosDeg(c.degrees) == 0) << "cos " << c.degrees;
  }
  // The diagonals: both components the same rounded root of one half.
  const double half = std::sqrt(0.5);
  for (double d : {45.0, 135.0, 225.0, 315.0, -45.0}) {
    EXPECT_EQ(std::fabs(sinDeg(d)), half) << d;
    EXPECT_EQ(std::fabs(cosDeg(d)), half) << d;
  }
  for (double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_TRUE(std::isnan(sinDeg(bad)));
    EXPECT_TRUE(std::isnan(cosDeg(bad)));
  }
}

TEST(DetMath, AxesAndDiagonalsGiveExactAngles) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double y, x, degrees;
  };
  for (Case c : {Case{0, 1, 0},
                 {3, 0, 90},
                 {0, -2, 180},
                 {-5, 0, -90},
                 {1, 1, 45},
                 {7, -7, 135},
                 {-0.5, -0.5, -135},
                 {-1e300, 1e300, -45},
                 {1e308, 1e308, 45},
                 {4e-320, -4e-320, 135},
                 {0, -0.0, 180},
                 {kInf, kInf, 45},
                 {kInf, -3, 90},
                 {2, -kInf, 180},
                 {-kInf, -kInf, -135}}) {
    EXPECT_EQ(atan2Deg(c.y, c.x), c.degrees) << c.y << ", " << c.x;
  }
  EXPECT_TRUE(std::signbit(atan2Deg(-0.0, 1))) << "a negative zero keeps its side";
  EXPECT_EQ(atan2Deg(-0.0, -0.0), -180);
  EXPECT_TRUE(std::isnan(atan2Deg(std::nan(""), 1)));
}

TEST(DetMath, LengthsAreExactForWholeTrianglesAndSafeAtTheEnds) {
  struct Case {
    double x, y, length;
  };
  for (Case c : {Case{3, 4, 5}, {-5, 12, 13}, {0, -7, 7}, {-0.0, 0, 0}, {8, 15, 17}, {1e-310, 0, 1e-310}}) {
    EXPECT_EQ(length(c.x, c.y), c.length) << c.x << ", " << c.y;
  }
  EXPECT_LE(ulpsOff(length(1e300, 1e300), 1e300L * std::sqrt(2.0L)), 1) << "no overflow on the way";
  EXPECT_LE(ulpsOff(length(3e-300, 4e-300), 5e-300L), 1) << "no underflow on the way";
  EXPECT_EQ(length(1, 1e-200), 1) << "a tiny side next to a normal one";
  EXPECT_EQ(length(std::nan(""), std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(length(std::nan(""), 1)));
}

TEST(DetMath, MirroredAnglesGiveMirroredValues) {
  // Steps of 1/64 keep every sum and difference below exact.
  for (int k = -64 * 400; k <= 64 * 400; k += 7) {
    const double d = k / 64.0;
    EXPECT_EQ(sinDeg(-d), -sinDeg(d) + 0.0) << d;
    EXPECT_EQ(cosDeg(-d), cosDeg(d)) << d;
    EXPECT_EQ(sinDeg(d + 360), sinDeg(d)) << d;
    EXPECT_EQ(sinDeg(180 - d), sinDeg(d)) << d;
    EXPECT_EQ(cosDeg(90 - d), sinDeg(d)) << d;
  }
  for (double y : {0.25, 1.0, 3.5, 1e-3, 250.0}) {
    for (double x : {0.5, 2.0, 1e-4, 300.0}) {
      EXPECT_EQ(atan2Deg(-y, x), -atan2Deg(y, x)) << y << ", " << x;
      // Rounded once from the unrounded first-quadrant angle: within an ulp.
      EXPECT_LE(ulpsOff(atan2Deg(y, -x), 180 - static_cast<long double>(atan2Deg(y, x))), 1)
          << y << ", " << x;
      EXPECT_EQ(length(x, y), length(-y, x)) << y << ", " << x;
    }
  }
}

TEST(DetMath, DenseSweepsStayWithinAnUlpOfTheReference) {
  double worstSin = 0, worstCos = 0, worstAtan = 0, worstLength = 0;
  // An irrational-ish step so the sweep hits every kind of rest.
  for (double d = -720; d < 720; d += 0.0137) {
    // The reference turns by whole quarters first (exact in degrees), so it
    // stays accurate next to the zeros.
    const long double turns = std::round(static_cast<long double>(d) / 90);
    const long double r = (d - 90 * turns) * kPiL / 180;
    const long double s = std::sin(r);
    const long double c = std::cos(r);
    const long double sinQuarter[] = {s, c, -s, -c};
    const long double cosQuarter[] = {c, -s, -c, s};
    const auto turn = static_cast<std::size_t>((static_cast<long long>(turns) % 4 + 4) % 4);
    worstSin = std::max(worstSin, ulpsOff(sinDeg(d), sinQuarter[turn]));
    worstCos = std::max(worstCos, ulpsOff(cosDeg(d), cosQuarter[turn]));
  }
  for (double y = -50; y < 50; y += 0.173) {
    for (double x = -50; x < 50; x += 0.291) {
      const long double want =
          std::atan2(static_cast<long double>(y), static_cast<long double>(x)) * 180 / kPiL;
      worstAtan = std::max(worstAtan, ulpsOff(atan2Deg(y, x), want));
      const long double len = std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
      worstLength = std::max(worstLength, ulpsOff(length(x, y), len));
    }
  }
  EXPECT_LE(worstSin, 1.0);
  EXPECT_LE(worstCos, 1.0);
  EXPECT_LE(worstAtan, 1.0);
  EXPECT_LE(worstLength, 1.0);
}

}  // namespace
}  // namespace rt::math
