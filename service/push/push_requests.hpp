#pragma once
// The bodies of the push endpoints read and bounded: a browser's
// subscription (`POST /v1/push/subscribe`) and the game's pending
// notifications (`PUT /v1/push/notifications`). Both are outside input: every
// size is limited, every key checked, times read strictly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/push/endpoint_guard.hpp"
#include "service/push/push_sender.hpp"

namespace nevoria::push {

/// One notification of the game's pending list.
struct ListedNotification {
  std::string payload;
  std::string fire;  // as sent: ISO 8601 with the player's UTC offset
  std::int64_t fireAt = 0;
  std::string title;
  std::string body;
};

/// A read body, or why it was refused (a message for the answer).
template <typename T>
struct Read {
  std::optional<T> value;
  std::string error;
};

class PushRequests {
 public:
  static constexpr std::size_t kMaxBodyBytes = 4 * 1024;
  static constexpr std::size_t kMaxNotifications = 8;
  static constexpr std::size_t kMaxPayloadBytes = 64;
  static constexpr std::size_t kMaxTitleBytes = 256;
  static constexpr std::size_t kMaxTextBytes = 512;
  /// How far ahead a fire time may lie: next year's Christmas from 1 January.
  static constexpr std::int64_t kMaxAheadSeconds = 800LL * 24 * 60 * 60;

  /// `{"subscription": {"endpoint", "keys": {"p256dh", "auth"}}}`, the
  /// endpoint passed through the guard's form check.
  static Read<Subscription> subscription(std::string_view body, const EndpointGuard& guard);
  /// `{"notifications": [{"payload", "fire", "title", "body"}]}`; a fire time
  /// more than kMaxAheadSeconds after `now` is refused.
  static Read<std::vector<ListedNotification>> notifications(std::string_view body, std::int64_t now);
};

/// Seconds since 1970 of "YYYY-MM-DDTHH:MM:SS" with an optional fraction and
/// "Z" or "+HH:MM"/"-HH:MM" (required); nothing for anything else.
std::optional<std::int64_t> parseIsoInstant(std::string_view text);

}  // namespace nevoria::push
