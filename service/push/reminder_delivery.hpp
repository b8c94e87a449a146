#pragma once
// Sends every due reminder as a Web Push message to each of its player's
// subscriptions: a subscription the push service calls gone is dropped, a
// reminder no subscription took is tried again later with a growing wait,
// and one long past its fire time is given up.

#include <cstdint>
#include <functional>
#include <string>

#include "service/push/reminder_store.hpp"

namespace nevoria::push {

class ReminderDelivery {
 public:
  static constexpr int kBatch = 100;
  static constexpr std::int64_t kLeaseSeconds = 5 * 60;
  static constexpr std::int64_t kFirstRetrySeconds = 60;
  static constexpr std::int64_t kLongestRetrySeconds = 60 * 60;
  static constexpr int kMaxAttempts = 8;
  /// A reminder more than this late is not sent any more (tomorrow's is near).
  static constexpr std::int64_t kStaleSeconds = 24 * 60 * 60;

  struct Tally {
    int delivered = 0;
    int retried = 0;
    int abandoned = 0;
    int droppedSubscriptions = 0;
  };
  using Log = std::function<void(const std::string&)>;

  ReminderDelivery(ReminderStore& store, const PushSender& sender, Log log = {})
      : store_(store), sender_(sender), log_(std::move(log)) {}

  /// Delivers what is due at `now` (seconds since 1970), batch after batch.
  Tally deliverDue(std::int64_t now);

  /// The wait before the try after `attempts` failures.
  static std::int64_t retryDelay(int attempts);
  /// The pushed message's data: JSON with payload, fire, title and body.
  static std::string messageData(const Reminder& reminder);

 private:
  void deliver(const Reminder& reminder, std::int64_t now, Tally& tally);
  void log(const std::string& line) const {
    if (log_) log_(line);
  }
  ReminderStore& store_;
  const PushSender& sender_;
  Log log_;
};

}  // namespace nevoria::push
