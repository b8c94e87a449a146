#pragma once
// One Web Push message posted to one subscription (RFC 8030): the endpoint
// checked first, the payload encrypted for the subscriber, the request
// signed with the service's VAPID key, and the push service's answer read
// as what to do with the subscription.

#include <cstdint>
#include <string>

#include "service/push/endpoint_guard.hpp"
#include "service/push/message_encryption.hpp"
#include "service/push/vapid.hpp"

namespace nevoria::push {

/// A browser's push subscription.
struct Subscription {
  std::string endpoint;
  SubscriberKeys keys;
};

/// What is pushed and how the push service is to keep it.
struct PushMessage {
  std::string payload;             // the plaintext (JSON text)
  int ttlSeconds = 24 * 60 * 60;   // how long the push service may hold it
  std::string urgency = "normal";  // very-low, low, normal or high
  std::string topic;               // a newer message of the same topic replaces it ("" none)
};

struct SendResult {
  enum class Outcome {
    Delivered,  // the push service took the message
    Gone,       // the subscription is no more (404, 410) or never can be reached: drop it
    Retry,      // anything else: try again later
  };
  Outcome outcome = Outcome::Retry;
  int status = 0;      // the HTTP status, 0 when there was no answer
  std::string detail;  // for the log: never a key, a token or the payload
};

class PushSender {
 public:
  static constexpr int kConnectTimeoutSeconds = 5;
  static constexpr int kTransferTimeoutSeconds = 10;
  /// The most of an answer's body read (the body itself is not used).
  static constexpr std::size_t kMaxAnswerBytes = 8 * 1024;

  PushSender(const Vapid& vapid, const EndpointGuard& guard) : vapid_(vapid), guard_(guard) {}

  /// Sends `message` to `to`; `now` is the time in seconds since 1970 (the token's start).
  [[nodiscard]] SendResult send(const Subscription& to, const PushMessage& message, std::int64_t now) const;

 private:
  const Vapid& vapid_;
  const EndpointGuard& guard_;
};

}  // namespace nevoria::push
