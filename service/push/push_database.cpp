/*
 * Keeps the VAPID key, the players' subscriptions and their pending notifications in the database.
 * Requests fill the last two through subscribe and replaceList. For delivery, claimDue leases a
 * batch of due rows, and markDone or retryAt records the result and gives the lease back. Those
 * two match on the fire time as well as the payload, so a result for a reminder that was moved
 * meanwhile changes nothing.
 */
#include "service/push/push_database.hpp"

#include <stdexcept>

#include "service/crypto.hpp"
#include "service/push/base64url.hpp"

namespace nevoria::push {

namespace {

using service::Value;

constexpr std::int64_t kMs = 1000;
constexpr const char* kVapidKeyName = "vapid";

}  // namespace

P256Key PushDatabase::vapidKey(std::int64_t now) {
  // No row gives an empty result, but a row that does not decode to a valid scalar throws, so a
  // damaged key is not taken for a first start.
  auto stored = [this]() -> std::optional<P256Key> {
    const service::Rows rows = db_.read("SELECT private_key FROM push_keys WHERE name = $1", {kVapidKeyName});
    if (rows.empty()) return std::nullopt;
    const std::optional<std::string> scalar = decodeBase64Url(rows.text(0, 0));
    std::optional<P256Key> key = scalar ? P256Key::fromPrivate(*scalar) : std::nullopt;
    if (!key) throw std::runtime_error("the stored VAPID key does not read");
    return key;
  };
  if (std::optional<P256Key> key = stored()) return *key;
  const std::optional<P256Key> made = P256Key::generate();
  if (!made) throw std::runtime_error("a VAPID key could not be made");
  db_.write(
      "INSERT INTO push_keys (name, private_key, created) VALUES ($1, $2, $3) ON CONFLICT (name) DO NOTHING",
      {kVapidKeyName, encodeBase64Url(made->privateBytes()), now * kMs});
  // The row is read again because the insert may have met another instance's key; returning made
  // in that case would hand out a key that is not the stored one.
  if (std::optional<P256Key> key = stored()) return *key;
  throw std::runtime_error("the VAPID key could not be stored");
}

void PushDatabase::subscribe(const std::string& player, const Subscription& s, std::int64_t now) {
  // The id is the SHA-256 of the endpoint, so an endpoint has one row whoever the player is.
  // Subscribing again also renews created, which makes the row count as new in the pruning below.
  db_.write(
      "INSERT INTO push_subscriptions (id, player, endpoint, p256dh, auth, created) VALUES ($1, $2, $3, $4, "
      "$5, $6) "
      "ON CONFLICT (id) DO UPDATE SET player = excluded.player, p256dh = excluded.p256dh, auth = "
      "excluded.auth, "
      "created = excluded.created",
      {service::sha256Hex(s.endpoint), player, s.endpoint, encodeBase64Url(s.keys.p256dh),
       encodeBase64Url(s.keys.auth), now * kMs});
  const service::Rows kept = db_.read(
      "SELECT id FROM push_subscriptions WHERE player = $1 ORDER BY created DESC, id LIMIT 1000", {player});
  // Rows come newest first, so those from index 10 on are the oldest: of 12 rows, 10 and 11 are
  // dropped.
  for (std::size_t r = kMaxSubscriptions; r < kept.rows.size(); ++r) dropSubscription(kept.text(r, 0));
}

void PushDatabase::replaceList(const std::string& player, const std::vector<ListedNotification>& list) {
  std::string keep;
  // The player is $1, so payloads are numbered from $2, and two items make keep "$2, $3". Only
  // placeholders enter the SQL text; the values travel as parameters.
  std::vector<Value> keepParams{player};
  for (const ListedNotification& n : list) {
    // In the update, push_notifications.fire_at is the value from before this statement, although
    // fire_at is assigned too. That is what lets the CASE branches compare the old time with the
    // new one.
    db_.write(
        "INSERT INTO push_notifications (player, payload, fire, fire_at, title, body, done, attempts, "
        "next_attempt, leased_until) VALUES ($1, $2, $3, $4, $5, $6, 0, 0, $4, 0) "
        "ON CONFLICT (player, payload) DO UPDATE SET fire = excluded.fire, title = excluded.title, "
        "body = excluded.body, "
        "done = CASE WHEN push_notifications.fire_at = excluded.fire_at THEN push_notifications.done ELSE 0 "
        "END, "
        "attempts = CASE WHEN push_notifications.fire_at = excluded.fire_at THEN push_notifications.attempts "
        "ELSE 0 END, "
        "next_attempt = CASE WHEN push_notifications.fire_at = excluded.fire_at "
        "THEN push_notifications.next_attempt ELSE excluded.fire_at END, "
        "fire_at = excluded.fire_at",
        {player, n.payload, n.fire, n.fireAt * kMs, n.title, n.body});
    keepParams.emplace_back(n.payload);
    keep += (keep.empty() ? "$" : ", $") + std::to_string(keepParams.size());
  }
  // An empty list cancels all the player has. The NOT IN clause is left out then, as empty
  // brackets are not valid in standard SQL.
  const std::string cancel = "DELETE FROM push_notifications WHERE player = $1" +
                             (keep.empty() ? std::string() : " AND payload NOT IN (" + keep + ")");
  db_.write(cancel, keepParams);
}

// A claim does not finish a reminder: without markDone or retryAt the row can be claimed again
// when the lease ends, so one taken at second 1000 for 60 seconds is free at 1060. ORDER BY
// decides which rows fit the limit, not the order RETURNING gives them in.
std::vector<Reminder> PushDatabase::claimDue(std::int64_t now, int limit, std::int64_t leaseSeconds) {
  // One statement takes the batch: a second sender at the same moment finds
  // the rows leased and passes them by.
  const service::Rows rows = db_.write(
      "UPDATE push_notifications SET leased_until = $1 WHERE done = 0 AND next_attempt <= $2 AND "
      "leased_until <= $2 AND (player, payload) IN (SELECT player, payload FROM push_notifications "
      "WHERE done = 0 AND next_attempt <= $2 AND leased_until <= $2 ORDER BY next_attempt LIMIT $3) "
      "RETURNING player, payload, fire, fire_at, title, body, attempts",
      {(now + leaseSeconds) * kMs, now * kMs, std::int64_t{limit}});
  std::vector<Reminder> out;
  for (std::size_t r = 0; r < rows.rows.size(); ++r) {
    out.push_back(Reminder{rows.text(r, 0), rows.text(r, 1), rows.text(r, 2), rows.number(r, 3) / kMs,
                           rows.text(r, 4), rows.text(r, 5), static_cast<int>(rows.number(r, 6))});
  }
  return out;
}

std::vector<StoredSubscription> PushDatabase::subscriptionsOf(const std::string& player) {
  const service::Rows rows = db_.read(
      "SELECT id, endpoint, p256dh, auth FROM push_subscriptions WHERE player = $1 ORDER BY id", {player});
  std::vector<StoredSubscription> out;
  for (std::size_t r = 0; r < rows.rows.size(); ++r) {
    const std::optional<std::string> p256dh = decodeBase64Url(rows.text(r, 2));
    const std::optional<std::string> auth = decodeBase64Url(rows.text(r, 3));
    out.push_back(StoredSubscription{
        rows.text(r, 0),
        Subscription{rows.text(r, 1), SubscriberKeys{p256dh.value_or(""), auth.value_or("")}}});
  }
  return out;
}

// fire_at is stored as whole seconds times 1000, so the division in claimDue loses nothing and
// multiplying here gives the stored number again.
void PushDatabase::markDone(const Reminder& reminder) {
  db_.write(
      "UPDATE push_notifications SET done = 1, leased_until = 0 WHERE player = $1 AND payload = $2 AND "
      "fire_at = $3",
      {reminder.player, reminder.payload, reminder.fireAt * kMs});
}

void PushDatabase::retryAt(const Reminder& reminder, int attempts, std::int64_t at) {
  db_.write(
      "UPDATE push_notifications SET attempts = $4, next_attempt = $5, leased_until = 0 WHERE player = $1 "
      "AND payload = $2 AND fire_at = $3",
      {reminder.player, reminder.payload, reminder.fireAt * kMs, std::int64_t{attempts}, at * kMs});
}

void PushDatabase::dropSubscription(const std::string& subscription) {
  db_.write("DELETE FROM push_subscriptions WHERE id = $1", {subscription});
}

}  // namespace nevoria::push
