#pragma once
// Reading the words of a script line: whole numbers and numbers, in the
// language's number form (runtime/number_text.hpp).

#include <climits>
#include <cmath>
#include <string>

#include "runtime/number_text.hpp"

namespace rt {

/// The largest whole number a script may give where the program counts in
/// `int` (frames, key codes, finger numbers).
constexpr long long kLargestScriptInt = INT_MAX;

/// A whole number from `lo` to `hi`; false for anything else (a fraction,
/// or a number outside the range, is never converted).
inline bool toInt(const std::string& s, long long& out, long long lo, long long hi) {
  auto v = parseNumber(s);
  if (!v || *v != std::floor(*v) || *v < static_cast<double>(lo) || *v > static_cast<double>(hi))
    return false;
  out = static_cast<long long>(*v);
  return out >= lo && out <= hi;  // the ends may round in a double
}

/// The farthest a script may place a point or an instance, in pixels: far
/// beyond any scene, near enough that the engine's arithmetic stays exact.
constexpr double kLargestCoordinate = 1e6;

/// A position in pixels, within ±kLargestCoordinate.
inline bool toCoordinate(const std::string& s, double& out) {
  auto v = parseNumber(s);
  if (!v || std::fabs(*v) > kLargestCoordinate) return false;
  out = *v;
  return true;
}

}  // namespace rt
