#pragma once
// Anonymous accounts: a player and the tokens of its devices (kept only as
// SHA-256), and the one-time link codes that carry an account to another
// device (kept only as SHA-256 too, for ten minutes).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "service/database.hpp"

namespace nevoria::service {

class Accounts {
 public:
  static constexpr std::size_t kIdBytes = 8;      // 16 hex digits
  static constexpr std::size_t kTokenBytes = 32;  // 256 bits
  static constexpr std::int64_t kLinkLifeMs = 10 * 60 * 1000;
  static constexpr int kCodeAttempts = 8;
  /// Tokens known to this instance, kept so that most requests need one trip to the database.
  static constexpr std::size_t kKnownTokens = 100000;

  explicit Accounts(Database& db) : db_(db) {}

  struct Device {
    std::string player;
    std::string token;
  };
  /// A new player with its first device's token.
  Device createPlayer(std::int64_t nowMs);
  /// The player a token belongs to; nothing for a token no one holds.
  std::optional<std::string> playerForToken(std::string_view token);

  struct LinkCode {
    std::string code;
    std::int64_t expiresMs = 0;
  };
  /// A new code for `player`, replacing the one it had.
  LinkCode makeLinkCode(const std::string& player, std::int64_t nowMs);
  /// Spends a live code: a new device token for its player; nothing for a
  /// code that is wrong, spent or expired.
  std::optional<Device> claim(const std::string& code, std::int64_t nowMs);

 private:
  std::string addToken(const std::string& player, std::int64_t nowMs);
  Database& db_;
  // SHA-256 of a token -> its player. A token is never withdrawn, so what is
  // known stays true; the table starts afresh when it is full.
  std::mutex knownMutex_;
  std::unordered_map<std::string, std::string> known_;
};

}  // namespace nevoria::service
