#pragma once
// The cloud save of each player: the whole config.ini text and its
// revision. A write names the revision it replaces, so two devices writing
// at once cannot lose each other's progress unseen: the loser is told (412).

#include <cstdint>
#include <optional>
#include <string>

#include "service/database.hpp"

namespace nevoria::service {

class Saves {
 public:
  explicit Saves(Database& db) : db_(db) {}

  struct Stored {
    std::int64_t version = 0;
    std::string body;
  };
  [[nodiscard]] std::optional<Stored> get(const std::string& player);
  /// Stores the player's first save; false when one is there already.
  bool create(const std::string& player, std::int64_t version, const std::string& body, std::int64_t nowMs);
  /// Replaces the save of revision `expected`; false when the stored one is another (or none).
  bool replace(const std::string& player, std::int64_t expected, std::int64_t version,
               const std::string& body, std::int64_t nowMs);

 private:
  Database& db_;
};

}  // namespace nevoria::service
