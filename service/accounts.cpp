/*
 * Hands out and checks the secrets that stand for an anonymous player. A token or link code exists
 * in plain text only in the value returned to the caller; the database gets its SHA-256, so every
 * lookup hashes the incoming text first. An account reaches a second device through makeLinkCode
 * and then claim, which ends in the same addToken as a new player.
 */
#include "service/accounts.hpp"

#include <algorithm>
#include <stdexcept>

#include "service/crypto.hpp"
#include "service/request_text.hpp"

namespace nevoria::service {
namespace {

// Passes exactly 64 lowercase hex digits, the form randomHex gives for 32 bytes; other text costs
// neither a hash nor a query.
bool tokenShaped(std::string_view token) {
  return token.size() == Accounts::kTokenBytes * 2 && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string Accounts::addToken(const std::string& player, std::int64_t nowMs) {
  std::string token = randomHex(kTokenBytes);
  db_.write("INSERT INTO tokens (hash, player, created) VALUES ($1, $2, $3)",
            {sha256Hex(token), player, nowMs});
  return token;
}

Accounts::Device Accounts::createPlayer(std::int64_t nowMs) {
  for (int attempt = 0; attempt < kCodeAttempts; ++attempt) {
    const std::string id = randomHex(kIdBytes);
    const Rows made = db_.write(
        "INSERT INTO players (id, created) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING", {id, nowMs});
    // changed is 0 when the id was taken, and the loop draws another.
    if (made.changed == 1) return Device{id, addToken(id, nowMs)};
  }
  throw std::runtime_error("no free player id");
}

std::optional<std::string> Accounts::playerForToken(std::string_view token) {
  if (!tokenShaped(token)) return std::nullopt;
  const std::string hash = sha256Hex(token);
  {
    // The lock is not held during the query, so two threads may both miss on one hash; the later
    // emplace then changes nothing.
    std::lock_guard lock(knownMutex_);
    if (auto known = known_.find(hash); known != known_.end()) return known->second;
  }
  const Rows found = db_.read("SELECT player, hash FROM tokens WHERE hash = $1", {hash});
  if (found.empty() || !sameSecret(found.text(0, 1), hash)) return std::nullopt;
  std::lock_guard lock(knownMutex_);
  if (known_.size() >= kKnownTokens) known_.clear();
  known_.emplace(hash, found.text(0, 0));
  return found.text(0, 0);
}

Accounts::LinkCode Accounts::makeLinkCode(const std::string& player, std::int64_t nowMs) {
  // Also clears everyone's expired codes, whose hashes could otherwise collide with a new one.
  db_.write("DELETE FROM link_codes WHERE player = $1 OR expires <= $2", {player, nowMs});
  for (int attempt = 0; attempt < kCodeAttempts; ++attempt) {
    LinkCode code{randomDigits(kLinkCodeDigits), nowMs + kLinkLifeMs};
    const Rows made = db_.write(
        "INSERT INTO link_codes (hash, player, expires) VALUES ($1, $2, $3) ON CONFLICT (hash) DO NOTHING",
        {sha256Hex(code.code), player, code.expiresMs});
    if (made.changed == 1) return code;
  }
  throw std::runtime_error("no free link code");
}

std::optional<Accounts::Device> Accounts::claim(const std::string& code, std::int64_t nowMs) {
  // Deleting the row is the claim: of two devices racing for one code, one wins.
  const Rows spent =
      db_.write("DELETE FROM link_codes WHERE hash = $1 RETURNING player, expires", {sha256Hex(code)});
  // The row is gone by now, so trying an expired code uses it up too; expiry equal to nowMs counts
  // as expired.
  if (spent.empty() || spent.number(0, 1) <= nowMs) return std::nullopt;
  const std::string player = spent.text(0, 0);
  return Device{player, addToken(player, nowMs)};
}

}  // namespace nevoria::service
