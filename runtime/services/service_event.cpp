/*
 * Reads event fields as numbers; they are stored as text, so each call parses afresh.
 */
#include "runtime/services/service_event.hpp"

#include "runtime/number_text.hpp"

namespace rt {

double ServiceEvent::number(const std::string& key, double fallback) const {
  auto it = fields.find(key);
  if (it == fields.end()) return fallback;
  return parseNumber(it->second).value_or(fallback);
}

}  // namespace rt
