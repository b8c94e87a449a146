#include "runtime/det_math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rt::math {

namespace {

// A value carried in two parts, hi + lo, where lo is below hi's last bit.
struct Split {
  double hi;
  double lo;
};

// pi/180 and 180/pi, each as the nearest double plus what that leaves out.
constexpr double kDegToRadHi = 0.017453292519943295;
constexpr double kDegToRadLo = 2.9486522708701687e-19;
constexpr double kRadToDegHi = 57.29577951308232;
constexpr double kRadToDegLo = -1.9878495670576283e-15;

constexpr double kSqrtHalf = 0.7071067811865476;  // sin 45° = cos 45°, rounded

// Taylor coefficients of sin(t)/t - 1 over t², and of cos(t) - 1 + t²/2 over
// t⁴, in powers of t²; on |t| <= pi/4 the first term left out is below 1e-21.
constexpr double kSin[] = {-0.16666666666666666,   0.008333333333333333,   -0.0001984126984126984,
                           2.7557319223985893e-06, -2.505210838544172e-08, 1.6059043836821613e-10,
                           -7.647163731819816e-13, 2.8114572543455206e-15, -8.22063524662433e-18};
constexpr double kCos[] = {0.041666666666666664,   -0.001388888888888889,   2.48015873015873e-05,
                           -2.755731922398589e-07, 2.08767569878681e-09,    -1.1470745597729725e-11,
                           4.779477332387385e-14,  -1.5619206968586225e-16, 4.110317623312165e-19};
// atan(u)/u - 1 over u², in powers of u²; on |u| <= 0.21 the first term
// left out is below 1e-17 of the sum.
constexpr double kAtan[] = {-0.3333333333333333,   0.2,
                            -0.14285714285714285,  0.1111111111111111,
                            -0.09090909090909091,  0.07692307692307693,
                            -0.06666666666666667,  0.058823529411764705,
                            -0.05263157894736842,  0.047619047619047616,
                            -0.043478260869565216, 0.04};

// atan's argument is brought near one of three points: 0, tan 22.5° and 1.
constexpr double kTanThreeSixteenths = 0.6681786379192989;        // tan(3pi/16)
constexpr double kTanEighth = 0.41421356237309503;                // tan(pi/8), rounded
constexpr Split kAtanTanEighthDeg{22.5, -7.017560055664394e-16};  // atan of that, in degrees

template <std::size_t N>
double horner(const double (&c)[N], double z) {
  double p = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) p = p * z + c[i];
  return p;
}

// The exact product a·b as hi + lo (Dekker's splitting; no fused multiply-add
// needed, so every platform gives the same two parts).
Split exactProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  auto halves = [](double v) {
    double c = kSplitter * v;
    double hi = c - (c - v);
    return Split{hi, v - hi};
  };
  const Split x = halves(a);
  const Split y = halves(b);
  const double p = a * b;
  const double err = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
  return {p, err};
}

// hi + lo renormalised, for |hi| >= |lo|.
Split quickSum(double hi, double lo) {
  const double s = hi + lo;
  return {s, lo - (s - hi)};
}

// An angle of at most 45° in radians, to about twice double precision.
Split radians(double degrees) {
  Split t = exactProduct(degrees, kDegToRadHi);
  return quickSum(t.hi, t.lo + degrees * kDegToRadLo);
}

double sinKernel(Split t) {
  const double z = t.hi * t.hi;
  const double tail = t.hi * z * horner(kSin, z);
  return t.hi + (t.lo * (1 - 0.5 * z) + tail);
}

double cosKernel(Split t) {
  const Split z = exactProduct(t.hi, t.hi);
  const double half = 0.5 * z.hi;
  const double w = 1 - half;
  const double lost = (1 - w) - half;  // what rounding 1 - half dropped
  return w + (lost - 0.5 * z.lo + (z.hi * z.hi * horner(kCos, z.hi) - t.hi * t.lo));
}

// The quarter turn a direction lies nearest to (0..3) and the exact rest,
// in [-45, 45] degrees.
struct Quarter {
  int turn;
  double rest;
};

Quarter quarterOf(double degrees) {
  const double d = std::fmod(degrees, 360.0);  // exact
  const double q = std::floor(d / 90.0 + 0.5);
  // Exact: d lies within 45 of 90q, so the two are within a factor of two.
  const double rest = d - 90.0 * q;
  const int turn = ((static_cast<int>(q) % 4) + 4) % 4;
  return {turn, rest};
}

// Sine (or, one turn on, cosine) of the turn and rest; +0 for any zero.
double sinOfQuarter(int turn, double rest) {
  double s = 0;
  double c = 1;
  if (rest == 45 || rest == -45) {
    s = std::copysign(kSqrtHalf, rest);
    c = kSqrtHalf;
  } else if (rest != 0) {
    const Split t = radians(rest);
    s = sinKernel(t);
    c = cosKernel(t);
  }
  double v = 0;
  switch (turn) {
    case 0:
      v = s;
      break;
    case 1:
      v = c;
      break;
    case 2:
      v = -s;
      break;
    default:
      v = -c;
      break;
  }
  return v == 0 ? 0.0 : v;
}

// atan(u) in degrees for |u| <= tan(pi/16) or so, u and the result as hi + lo.
Split atanSmallDeg(Split u) {
  const double z = u.hi * u.hi;
  const Split rad = quickSum(u.hi, u.hi * z * horner(kAtan, z) + u.lo * (1 - z));
  const Split deg = exactProduct(rad.hi, kRadToDegHi);
  return quickSum(deg.hi, deg.lo + rad.lo * kRadToDegHi + rad.hi * kRadToDegLo);
}

// num / (den.hi + den.lo), as hi + lo.
Split quotient(double num, Split den) {
  const double q = num / den.hi;
  const Split back = exactProduct(q, den.hi);
  return {q, ((num - back.hi) - back.lo - q * den.lo) / den.hi};
}

// base - a, for base >= |a|, as hi + lo.
Split subtractFrom(double base, Split a) {
  const double s = base - a.hi;
  return quickSum(s, ((base - s) - a.hi) - a.lo);
}

// atan(t) in degrees for t = hi + lo in [0, 1], as hi + lo. Past half of
// tan 22.5° the argument is moved near tan 22.5° or 1 (atan(t) = atan(c) +
// atan((t - c) / (1 + tc))), where t - c is exact.
Split atanUnitDeg(Split t) {
  if (t.hi <= kTanEighth / 2) return atanSmallDeg(t);
  Split base{45, 0};
  double c = 1;
  if (t.hi <= kTanThreeSixteenths) {
    base = kAtanTanEighthDeg;
    c = kTanEighth;
  }
  const Split num = quickSum(t.hi - c, t.lo);
  const Split tc = exactProduct(t.hi, c);
  const Split den = quickSum(1, tc.hi);
  Split u = quotient(num.hi, {den.hi, den.lo + tc.lo + t.lo * c});
  u.lo += num.lo / den.hi;
  const Split v = atanSmallDeg(u);
  const Split sum = quickSum(base.hi, v.hi);
  return quickSum(sum.hi, sum.lo + v.lo + base.lo);
}

}  // namespace

double sinDeg(double degrees) {
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  const Quarter q = quarterOf(degrees);
  return sinOfQuarter(q.turn, q.rest);
}

double cosDeg(double degrees) {
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  const Quarter q = quarterOf(degrees);
  return sinOfQuarter((q.turn + 1) % 4, q.rest);
}

double atan2Deg(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
  double ax = std::fabs(x);
  double ay = std::fabs(y);
  // Only the ratio counts: keep both sides where their products are exact.
  const double larger = std::max(ax, ay);
  if (larger > 0x1p900 && !std::isinf(larger)) {
    ax *= 0x1p-200;
    ay *= 0x1p-200;
  } else if (larger < 0x1p-900) {
    ax *= 0x1p200;
    ay *= 0x1p200;
  }
  Split a{0, 0};  // the angle folded into the first quadrant
  if (std::isinf(ax) && std::isinf(ay)) {
    a.hi = 45;
  } else if (std::isinf(ay)) {
    a.hi = 90;
  } else if (std::isinf(ax) || ay == 0) {
    a.hi = 0;
  } else if (ay > ax) {
    a = subtractFrom(90, atanUnitDeg(quotient(ax, {ay, 0})));
  } else {
    a = atanUnitDeg(quotient(ay, {ax, 0}));
  }
  if (std::signbit(x)) a = subtractFrom(180, a);
  const double angle = a.hi + a.lo;
  return std::signbit(y) ? -angle : angle;
}

double length(double x, double y) {
  if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
  double a = std::fabs(x);
  double b = std::fabs(y);
  if (a < b) std::swap(a, b);
  if (b == 0) return a;
  // Far from 1 the squares would overflow or lose their bits: work on a copy
  // scaled by a power of two (exact) and scale the length back.
  constexpr double kBig = 0x1p500;
  constexpr double kSmall = 0x1p-500;
  double scale = 1;
  if (a > kBig) {
    scale = 0x1p600;
    a *= 0x1p-600;
    b *= 0x1p-600;
  } else if (a < kSmall) {
    scale = 0x1p-600;
    a *= 0x1p600;
    b *= 0x1p600;
  }
  // The squares and their sum to twice double precision, then one Newton
  // step on the root: within half an ulp or so, and exact for whole triangles.
  const Split aa = exactProduct(a, a);
  const Split bb = exactProduct(b, b);
  const Split sum = quickSum(aa.hi, bb.hi);
  const double lo = sum.lo + aa.lo + bb.lo;
  const double r = std::sqrt(sum.hi);
  const Split rr = exactProduct(r, r);
  return (r + (((sum.hi - rr.hi) - rr.lo) + lo) / (2 * r)) * scale;
}

}  // namespace rt::math
