#pragma once
// Verified Xtreme runs and the leaderboard: every run kept with its replay
// text, and each player's best on the board (an equal score does not
// replace an earlier one). Ranks count the players ahead: equal scores
// share a rank.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/database.hpp"

namespace nevoria::service {

class Runs {
 public:
  static constexpr std::size_t kIdBytes = 8;
  static constexpr int kIdAttempts = 8;

  explicit Runs(Database& db) : db_(db) {}

  struct Entry {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
    std::string run;
  };

  /// Keeps a verified run; returns its id.
  std::string add(const std::string& player, const std::string& name, std::int64_t score,
                  const std::string& replay, std::int64_t nowMs);
  /// 1 + the number of players whose best is above `score`.
  std::int64_t rankOf(std::int64_t score);
  /// The best `limit` players' best runs, highest first.
  std::vector<Entry> top(int limit);
  /// The player's best run with its rank; nothing before a first run.
  std::optional<Entry> bestOf(const std::string& player);
  /// A run's text as posted; nothing for an unknown id.
  std::optional<std::string> replay(const std::string& run);

 private:
  Database& db_;
};

}  // namespace nevoria::service
