/*
 * Reads and writes the one save row each player has. Both writes put their condition into the SQL
 * statement and report through the count of changed rows whether it held, so callers need no read
 * beforehand and no lock of their own.
 */
#include "service/saves.hpp"

namespace nevoria::service {

std::optional<Saves::Stored> Saves::get(const std::string& player) {
  const Rows found = db_.read("SELECT version, body FROM saves WHERE player = $1", {player});
  if (found.empty()) return std::nullopt;
  return Stored{found.number(0, 0), found.text(0, 1)};
}

bool Saves::create(const std::string& player, std::int64_t version, const std::string& body,
                   std::int64_t nowMs) {
  // A row already there makes the insert change nothing, so the count is 0 and the stored save
  // stays as it was.
  return db_.write(
                "INSERT INTO saves (player, version, body, updated) VALUES ($1, $2, $3, $4) "
                "ON CONFLICT (player) DO NOTHING",
                {player, version, body, nowMs})
             .changed == 1;
}

bool Saves::replace(const std::string& player, std::int64_t expected, std::int64_t version,
                    const std::string& body, std::int64_t nowMs) {
  // With revision 5 stored, a caller expecting 4 matches no row and gets false, just as for a
  // player without a save.
  return db_.write(
                "UPDATE saves SET version = $1, body = $2, updated = $3 WHERE player = $4 AND version = $5",
                {version, body, nowMs, player, expected})
             .changed == 1;
}

}  // namespace nevoria::service
