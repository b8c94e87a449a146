// What the push endpoints read from clients, every byte hostile: a browser's
// subscription, the game's pending list, an endpoint's URL, a fire time, a
// key in base64url. The first byte picks the reader. Whatever comes, a
// reader answers yes or no with its reasons and never crashes, reads past
// its input, or takes what its rules refuse.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.hpp"
#include "service/push/base64url.hpp"
#include "service/push/endpoint_guard.hpp"
#include "service/push/push_requests.hpp"

namespace {

using namespace nevoria::push;

// A fixed clock, not the real one, so an input that fails once fails again on every later run.
constexpr std::int64_t kNow = 1'799'000'000;

void subscription(std::string_view body) {
  // Both guards are built on the first call and kept; each body is then read under both, so one
  // input tries the strict rules and the allowed prefix.
  static const EndpointGuard strict;
  static const EndpointGuard local({"http://127.0.0.1:"});
  for (const EndpointGuard* guard : {&strict, &local}) {
    const Read<Subscription> read = PushRequests::subscription(body, *guard);
    fuzz::check(read.value.has_value() == read.error.empty(),
                "a subscription is taken, or refused with a reason");
    if (!read.value) continue;
    // These are decoded sizes: 65 bytes is an uncompressed P-256 point (1 + 32 + 32), 16 the Web
    // Push auth secret.
    fuzz::check(read.value->keys.p256dh.size() == 65 && read.value->keys.auth.size() == 16,
                "a taken subscription has a whole key and secret");
    const bool https = read.value->endpoint.rfind("https://", 0) == 0;
    // The guard's address tells which rules applied: a plain http endpoint may pass under local,
    // but under strict it stops the run.
    fuzz::check(https || guard == &local, "without an allowed prefix only https endpoints are taken");
  }
}

void notifications(std::string_view body) {
  const Read<std::vector<ListedNotification>> read = PushRequests::notifications(body, kNow);
  fuzz::check(read.value.has_value() == read.error.empty(), "a list is taken, or refused with a reason");
  if (!read.value) return;
  fuzz::check(read.value->size() <= PushRequests::kMaxNotifications, "a list is short");
  for (const ListedNotification& n : *read.value) {
    fuzz::check(!n.payload.empty() && n.payload.size() <= PushRequests::kMaxPayloadBytes,
                "a payload is a name");
    fuzz::check(
        n.title.size() <= PushRequests::kMaxTitleBytes && n.body.size() <= PushRequests::kMaxTextBytes,
        "texts are bounded");
    fuzz::check(n.fireAt <= kNow + PushRequests::kMaxAheadSeconds, "a fire time is not too far ahead");
    // The entry carries its time both as text and as a number, and the two must agree.
    fuzz::check(parseIsoInstant(n.fire) == n.fireAt, "a fire time reads the same again");
  }
}

void url(std::string_view text) {
  const std::optional<EndpointUrl> u = EndpointUrl::parse(text);
  if (!u) return;
  fuzz::check(u->port >= 1 && u->port <= 65535, "a port is in range");
  // The empty test comes first because front() on an empty string is undefined.
  fuzz::check(!u->target.empty() && u->target.front() == '/', "a target starts at the root");
  fuzz::check(u->origin().rfind(u->scheme + "://", 0) == 0, "an origin starts with its scheme");
  fuzz::check(text.size() <= EndpointUrl::kMaxLength, "a URL is bounded");
  (void)isInternalAddress(u->host);
}

void key(std::string_view text) {
  const std::optional<std::string> bytes = decodeBase64Url(text);
  if (bytes) fuzz::check(decodeBase64Url(encodeBase64Url(*bytes)) == bytes, "bytes survive a round trip");
  // Here the input serves as raw bytes, so this check also runs when the decoder refused it above.
  fuzz::check(decodeBase64Url(encodeBase64Url(text)) == std::string(text), "any bytes encode and decode");
}

// No result is checked, so only a crash or a sanitizer report can fail this reader.
void instant(std::string_view text) {
  (void)parseIsoInstant(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The order gives saved inputs their meaning: a first byte of 7 picks 7 % 5 = 2, url. Inserting
  // or moving a reader sends them elsewhere.
  static constexpr void (*kReaders[])(std::string_view) = {subscription, notifications, url, instant, key};
  fuzz::readWithPicked(data, size, kReaders);
  return 0;
}
