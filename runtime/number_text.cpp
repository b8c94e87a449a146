#include "runtime/number_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

// snprintf and strtod follow the C locale unless the program changes it;
// a locale's comma is turned back into a dot all the same.
std::string withDot(std::string s) {
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return s;
}

}  // namespace

std::string formatNumber(double v) {
  if (v == 0) return "0";
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  // Plain decimals for everyday magnitudes, the shortest that reads back.
  double mag = std::fabs(v);
  if (mag >= 1e-5 && mag < 1e15) {
    for (int decimals = 0; decimals <= 20; ++decimals) {
      std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
      if (std::strtod(buf, nullptr) == v) return withDot(buf);
    }
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return withDot(buf);
}

std::string drawnNumber(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    return buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return withDot(buf);
}

std::optional<double> parseNumber(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  if (b == e || e - b > 64) return std::nullopt;
  std::string s(text.substr(b, e - b));
  // Only plain decimal forms: no hex, no "inf" or "nan" spelled out.
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      return std::nullopt;
    }
  }
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace rt
