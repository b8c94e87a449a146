/*
 * Turns the two request bodies into checked values or a reason for refusal. Both entry points pass
 * the body through parseObject and read members with stringMember, which treats a missing,
 * mistyped or overlong member alike as absent; they stop at the first fault. Fire times go through
 * parseIsoInstant, which reads fixed positions and computes the date by arithmetic, without the
 * system's time zone.
 */
#include "service/push/push_requests.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "service/push/base64url.hpp"
#include "service/push/message_encryption.hpp"

namespace nevoria::push {

namespace {

using nlohmann::json;

constexpr int kMaxOffsetMinutes = 14 * 60;

template <typename T>
Read<T> refuse(std::string error) {
  return Read<T>{std::nullopt, std::move(error)};
}

std::optional<json> parseObject(std::string_view body) {
  if (body.size() > PushRequests::kMaxBodyBytes) return std::nullopt;
  json value = json::parse(body, nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

// A string member no longer than `limit` bytes (JSON text is UTF-8 already).
std::optional<std::string> stringMember(const json& object, const char* key, std::size_t limit) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  std::string value = it->get<std::string>();
  if (value.size() > limit) return std::nullopt;
  return value;
}

bool payloadCharacter(unsigned char c) {
  return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
}

// Takes decimal digits only, no sign or space. out may be partly written on failure, so it counts
// only when the result is true.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March so that the leap day falls last. For 1970-01-01, y becomes 1969,
  // era 4, yoe 369 and doy 306, so doe is 135080 and 584388 + 135080 - 719468 gives 0.
  y -= m <= 2 ? 1 : 0;
  // Division truncates toward zero, so a negative year is shifted first: January of year 0 has y
  // -1, which gives era -1 and yoe 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int daysInMonth(int y, int m) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

std::optional<int> offsetSeconds(std::string_view zone) {
  if (zone == "Z") return 0;
  int hh = 0;
  int mm = 0;
  // The length is tested before any character is indexed. "+05:30" gives 19800 and "-08:00" gives
  // -28800; fourteen hours either way is the limit.
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !digits(zone, 1, 2, hh) ||
      !digits(zone, 4, 2, mm) || mm > 59 || hh * 60 + mm > kMaxOffsetMinutes) {
    return std::nullopt;
  }
  const int seconds = (hh * 60 + mm) * 60;
  return zone[0] == '-' ? -seconds : seconds;
}

}  // namespace

std::optional<std::int64_t> parseIsoInstant(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // Twenty characters are the shortest form, 19 for date and time and one for Z, which makes the
  // fixed positions and text[19] readable.
  if (text.size() < 20 || !digits(text, 0, 4, y) || text[4] != '-' || !digits(text, 5, 2, mo) ||
      text[7] != '-' || !digits(text, 8, 2, d) || text[10] != 'T' || !digits(text, 11, 2, h) ||
      text[13] != ':' || !digits(text, 14, 2, mi) || text[16] != ':' || !digits(text, 17, 2, s)) {
    return std::nullopt;
  }
  // The month is tested before daysInMonth uses it as a table index. A leap second written as 60
  // is refused.
  if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  std::size_t at = 19;
  if (text[at] == '.') {
    const std::size_t start = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start || at - start > 9) return std::nullopt;
  }
  const std::optional<int> offset = offsetSeconds(text.substr(at));
  if (!offset) return std::nullopt;
  // Local time minus its offset is UTC: 2024-03-01T00:30:00+01:00 gives 19783 * 86400 + 1800 -
  // 3600 = 1709249400, which still lies in 29 February.
  return daysFromCivil(y, mo, d) * 86400 + std::int64_t{h} * 3600 + std::int64_t{mi} * 60 + s - *offset;
}

Read<Subscription> PushRequests::subscription(std::string_view body, const EndpointGuard& guard) {
  const std::optional<json> root = parseObject(body);
  if (!root) return refuse<Subscription>("the body is not a JSON object of at most 4 KB");
  const auto sub = root->find("subscription");
  if (sub == root->end() || !sub->is_object()) return refuse<Subscription>("no subscription object");
  const std::optional<std::string> endpoint = stringMember(*sub, "endpoint", EndpointUrl::kMaxLength);
  if (!endpoint) return refuse<Subscription>("no endpoint");
  // Only the form is checked here; PushSender::send calls the guard's resolve at each delivery.
  const EndpointGuard::Verdict verdict = guard.checkForm(*endpoint);
  if (!verdict.allowed) return refuse<Subscription>("endpoint refused: " + verdict.reason);
  const auto keys = sub->find("keys");
  if (keys == sub->end() || !keys->is_object()) return refuse<Subscription>("no keys");
  const std::optional<std::string> p256dh = stringMember(*keys, "p256dh", 128);
  const std::optional<std::string> auth = stringMember(*keys, "auth", 64);
  const std::optional<std::string> point = p256dh ? decodeBase64Url(*p256dh) : std::nullopt;
  const std::optional<std::string> secret = auth ? decodeBase64Url(*auth) : std::nullopt;
  // Building the key is the test itself: the key is thrown away and the decoded bytes are what is
  // kept.
  if (!point || !P256Key::fromPublic(*point))
    return refuse<Subscription>("keys.p256dh is not a P-256 public key");
  if (!secret || secret->size() != MessageEncryption::kAuthBytes)
    return refuse<Subscription>("keys.auth is not a 16-byte secret");
  return Read<Subscription>{Subscription{*endpoint, SubscriberKeys{*point, *secret}}, ""};
}

// One bad item refuses the whole list. replaceList cancels what its list lacks, so skipping the
// item would silently cancel a reminder that is still pending.
Read<std::vector<ListedNotification>> PushRequests::notifications(std::string_view body, std::int64_t now) {
  using List = std::vector<ListedNotification>;
  const std::optional<json> root = parseObject(body);
  if (!root) return refuse<List>("the body is not a JSON object of at most 4 KB");
  const auto list = root->find("notifications");
  if (list == root->end() || !list->is_array()) return refuse<List>("no notifications array");
  if (list->size() > kMaxNotifications) return refuse<List>("at most 8 notifications");
  List out;
  for (const json& item : *list) {
    if (!item.is_object()) return refuse<List>("a notification is not an object");
    ListedNotification n;
    const std::optional<std::string> payload = stringMember(item, "payload", kMaxPayloadBytes);
    const std::optional<std::string> fire = stringMember(item, "fire", 40);
    const std::optional<std::string> title = stringMember(item, "title", kMaxTitleBytes);
    const std::optional<std::string> text = stringMember(item, "body", kMaxTextBytes);
    if (!payload || payload->empty() || !std::all_of(payload->begin(), payload->end(), payloadCharacter))
      return refuse<List>("a payload is missing or not a short name");
    if (!title || !text) return refuse<List>("a title or body is missing or too long");
    const std::optional<std::int64_t> at = fire ? parseIsoInstant(*fire) : std::nullopt;
    if (!at) return refuse<List>("a fire time is not ISO 8601 with its UTC offset");
    // Only the far side is bounded: a time already past is accepted, and a new row with it is due
    // at once.
    if (*at > now + kMaxAheadSeconds) return refuse<List>("a fire time is too far ahead");
    // replaceList keys its rows on player and payload, so a second entry would overwrite the
    // first. With at most eight items the scan stays short.
    const bool repeated = std::any_of(out.begin(), out.end(),
                                      [&](const ListedNotification& o) { return o.payload == *payload; });
    if (repeated) return refuse<List>("a payload is listed twice");
    out.push_back(ListedNotification{*payload, *fire, *at, *title, *text});
  }
  return Read<List>{std::move(out), ""};
}

}  // namespace nevoria::push
