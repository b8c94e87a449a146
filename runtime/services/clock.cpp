/*
 * Reads the machine's clock as a local DateTime.
 */
#include "runtime/services/clock.hpp"

#include <ctime>

namespace rt {

DateTime SystemClock::now() const {
  const std::time_t present = std::time(nullptr);
  std::tm local{};
  // Without a local conversion the time is given in UTC.
  if (localtime_r(&present, &local) == nullptr) return fromCivilSeconds(present);
  // A leap second is held at 59, parseDateTime's upper limit.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace rt
