#pragma once
// The check a push endpoint passes before the service sends anything to it.
// An endpoint comes from a browser's subscription, so it is outside input:
// without it the service could be made to post to its own network. By
// default only https URLs are taken, and every address the host resolves to
// must be a public one (no loopback, private, shared, link-local,
// unique-local, multicast, reserved or unspecified address); the connection
// then goes to the address that was checked, not to a second lookup. An
// allowed prefix (`--push-allow PREFIX`) lets matching URLs through as they
// are, http and local addresses included (tests use it for their own
// endpoint on 127.0.0.1).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nevoria::push {

/// A push endpoint's URL in parts.
struct EndpointUrl {
  std::string scheme;  // "https" or "http"
  std::string host;    // a name or an address (IPv6 without its brackets)
  int port = 0;
  std::string target;  // path and query, starting with '/'

  /// The endpoint's origin, the audience of its signed token.
  [[nodiscard]] std::string origin() const;
  /// Reads an absolute http(s) URL; nothing for anything else (user info,
  /// fragments, spaces or control characters, a bad port, over kMaxLength).
  static std::optional<EndpointUrl> parse(std::string_view url);
  static constexpr std::size_t kMaxLength = 1024;
};

/// Whether an address (IPv4 or IPv6 text) is one a push service never has.
bool isInternalAddress(std::string_view address);

class EndpointGuard {
 public:
  /// Where a checked endpoint is to be reached, or why it is refused.
  struct Verdict {
    bool allowed = false;
    std::string reason;
    EndpointUrl url;
    std::string address;  // the address to connect to
  };

  explicit EndpointGuard(std::vector<std::string> allowedPrefixes = {})
      : allowedPrefixes_(std::move(allowedPrefixes)) {}

  /// The checks that need no lookup: the URL's form, its scheme, and an
  /// address or a local name as its host (a subscription is checked so).
  [[nodiscard]] Verdict checkForm(std::string_view url) const;
  /// The whole check before a send: the form, then every address the host
  /// resolves to; `address` is the first one.
  [[nodiscard]] Verdict resolve(std::string_view url) const;

 private:
  [[nodiscard]] bool allowedByPrefix(std::string_view url) const;
  std::vector<std::string> allowedPrefixes_;
};

}  // namespace nevoria::push
