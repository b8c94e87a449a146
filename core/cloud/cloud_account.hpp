#pragma once
// The cloud account of this device, kept in `cloud.ini` of the data folder
// beside the save: the player's id and secret token (never logged or
// shown), and the save revision the cloud was last seen to hold.

#include <string>

namespace rt {
class IniStore;
}

namespace nevoria::cloud {

struct CloudAccount {
  static constexpr const char* kFileName = "cloud.ini";

  std::string player;
  std::string token;
  /// The cloud's save revision as last seen (its ETag without quotes); ""
  /// when the cloud held no save.
  std::string seen;

  /// The cloud save is on once the device has an account.
  [[nodiscard]] bool on() const { return !token.empty(); }

  /// The account in the store's file (none when it is absent or unreadable).
  static CloudAccount load(const rt::IniStore& store);
  /// Writes it; false (logged by the store) when the write failed.
  bool keep(rt::IniStore& store) const;
};

}  // namespace nevoria::cloud
