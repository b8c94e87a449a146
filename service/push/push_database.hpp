#pragma once
// The push tables (service/migrations/0002_push.sql) behind the service's
// database interface: the VAPID key, the subscriptions, the pending lists,
// and the reminder store delivery works on. Times are seconds here and
// milliseconds in the tables, as every other table keeps them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/database.hpp"
#include "service/push/p256_key.hpp"
#include "service/push/push_requests.hpp"
#include "service/push/reminder_store.hpp"

namespace nevoria::push {

class PushDatabase : public ReminderStore {
 public:
  /// The most subscriptions a player keeps (its phones and browsers); a new
  /// one past it replaces the oldest.
  static constexpr int kMaxSubscriptions = 10;

  explicit PushDatabase(service::Database& db) : db_(db) {}

  /// The service's VAPID key pair: made and stored the first time, read
  /// back after (when two instances start at once, both keep the first one stored).
  P256Key vapidKey(std::int64_t now);

  /// Keeps a subscription for `player` (an endpoint subscribed again moves to it).
  void subscribe(const std::string& player, const Subscription& s, std::int64_t now);
  /// Makes `list` the player's pending notifications. One that keeps its fire
  /// time keeps its state (a reminder sent is not sent again); one whose
  /// time changed is pending anew; one missing from the list is cancelled.
  void replaceList(const std::string& player, const std::vector<ListedNotification>& list);

  std::vector<Reminder> claimDue(std::int64_t now, int limit, std::int64_t leaseSeconds) override;
  std::vector<StoredSubscription> subscriptionsOf(const std::string& player) override;
  void markDone(const Reminder& reminder) override;
  void retryAt(const Reminder& reminder, int attempts, std::int64_t at) override;
  void dropSubscription(const std::string& subscription) override;

 private:
  service::Database& db_;
};

}  // namespace nevoria::push
