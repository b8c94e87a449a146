#pragma once
// Reading the words of a script line: whole numbers and numbers, in the
// language's number form (runtime/number_text.hpp).

#include <cmath>
#include <string>

#include "runtime/number_text.hpp"

namespace rt {

/// A whole number; false for anything else (a fraction included).
inline bool toInt(const std::string& s, long long& out) {
  auto v = parseNumber(s);
  if (!v || *v != std::floor(*v)) return false;
  out = static_cast<long long>(*v);
  return true;
}

/// Any number.
inline bool toNumber(const std::string& s, double& out) {
  auto v = parseNumber(s);
  if (!v) return false;
  out = *v;
  return true;
}

}  // namespace rt
