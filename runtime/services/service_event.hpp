#pragma once
// An answer of a platform service (advertising, notifications), delivered to
// the instances in the service-event phase of a frame as a key-value record.

#include <map>
#include <string>

namespace rt {

struct ServiceEvent {
  enum class Source { Ads, Notifications };
  Source source = Source::Ads;
  std::map<std::string, std::string> fields;

  /// The value of a key, or "" when the record lacks it.
  [[nodiscard]] std::string get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
  }
  /// The value of a key read as a number; `fallback` when absent or not a number.
  [[nodiscard]] double number(const std::string& key, double fallback = 0) const;
};

}  // namespace rt
