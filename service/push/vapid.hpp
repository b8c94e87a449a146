#pragma once
// The service's voluntary identification to push services (RFC 8292): a
// P-256 key pair whose public half is the application server key browsers
// subscribe with, and a JSON web token signed with ES256 for each endpoint's
// origin, valid for at most a day.

#include <cstdint>
#include <optional>
#include <string>

#include "service/push/p256_key.hpp"

namespace nevoria::push {

class Vapid {
 public:
  /// How long a token is valid from its making (a push service refuses more than 24 h).
  static constexpr std::int64_t kLifetimeSeconds = 12 * 60 * 60;

  /// `subject` is the contact push services may use (a mailto: or https: URL).
  Vapid(P256Key key, std::string subject) : key_(std::move(key)), subject_(std::move(subject)) {}

  /// The public key, 65 bytes in base64url: what `PushManager.subscribe` takes.
  [[nodiscard]] std::string applicationServerKey() const;
  /// A token for `audience` (an endpoint's origin), expiring kLifetimeSeconds after `now`.
  [[nodiscard]] std::optional<std::string> token(const std::string& audience, std::int64_t now) const;
  /// The Authorization header's value: "vapid t=TOKEN, k=KEY".
  [[nodiscard]] std::optional<std::string> authorization(const std::string& audience, std::int64_t now) const;

 private:
  P256Key key_;
  std::string subject_;
};

}  // namespace nevoria::push
