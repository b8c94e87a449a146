#pragma once
// What reminder delivery needs from the service's database: the reminders
// that are due, each player's subscriptions, and the marks that make every
// due reminder go out once.

#include <cstdint>
#include <string>
#include <vector>

#include "service/push/push_sender.hpp"

namespace nevoria::push {

/// One of a player's pending notifications, as the game scheduled it.
struct Reminder {
  std::string player;       // with the payload, what tells a reminder apart
  std::string payload;      // "daily_reward", "christmas"
  std::string fire;         // the fire time as the game wrote it (ISO 8601 with its offset)
  std::int64_t fireAt = 0;  // the same instant in seconds since 1970
  std::string title;
  std::string body;
  int attempts = 0;  // failed sends so far
};

struct StoredSubscription {
  std::string id;
  Subscription subscription;
};

class ReminderStore {
 public:
  virtual ~ReminderStore() = default;
  /// Takes up to `limit` reminders due at `now` (fire time and next attempt
  /// reached, not yet sent) and holds them for `leaseSeconds`, so a second
  /// sender at the same time (the timer and `send-due`) skips them.
  virtual std::vector<Reminder> claimDue(std::int64_t now, int limit, std::int64_t leaseSeconds) = 0;
  virtual std::vector<StoredSubscription> subscriptionsOf(const std::string& player) = 0;
  /// The reminder is done: sent, or past the point of sending.
  virtual void markDone(const Reminder& reminder) = 0;
  /// The reminder is tried again at `at`, its failures counted as `attempts`.
  virtual void retryAt(const Reminder& reminder, int attempts, std::int64_t at) = 0;
  virtual void dropSubscription(const std::string& subscription) = 0;
};

}  // namespace nevoria::push
