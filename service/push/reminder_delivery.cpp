/*
 * Claims due reminders in batches, sends each to its player's subscriptions and settles it in the
 * store as done or to be tried again. deliverDue keeps one time for all batches, and deliver adds
 * its results to the shared tally. The lease keeps claimed reminders out of later batches, which
 * lets the loop move on to the rest.
 */
#include "service/push/reminder_delivery.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace nevoria::push {

// Doubles from 60 seconds up to one hour: 1 failure gives 60, 3 give 240, and 7 give 3840, cut to
// 3600.
std::int64_t ReminderDelivery::retryDelay(int attempts) {
  std::int64_t delay = kFirstRetrySeconds;
  for (int i = 1; i < attempts && delay < kLongestRetrySeconds; ++i) delay *= 2;
  return std::min(delay, kLongestRetrySeconds);
}

std::string ReminderDelivery::messageData(const Reminder& reminder) {
  const nlohmann::json data = {{"payload", reminder.payload},
                               {"fire", reminder.fire},
                               {"title", reminder.title},
                               {"body", reminder.body}};
  // Bytes that are not UTF-8 become the replacement character; the default handler would throw and
  // stop the whole delivery.
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ReminderDelivery::Tally ReminderDelivery::deliverDue(std::int64_t now) {
  Tally tally;
  for (;;) {
    const std::vector<Reminder> due = store_.claimDue(now, kBatch, kLeaseSeconds);
    for (const Reminder& r : due) deliver(r, now, tally);
    // A short batch means nothing more is due; a full one may have left some.
    if (due.size() < static_cast<std::size_t>(kBatch)) return tally;
  }
}

void ReminderDelivery::deliver(const Reminder& reminder, std::int64_t now, Tally& tally) {
  if (now - reminder.fireAt > kStaleSeconds) {
    store_.markDone(reminder);
    ++tally.abandoned;
    return;
  }
  PushMessage message;
  message.payload = messageData(reminder);
  // The push service keeps it no longer than it is worth showing.
  message.ttlSeconds = static_cast<int>(std::max<std::int64_t>(60, reminder.fireAt + kStaleSeconds - now));
  message.topic = reminder.payload;

  bool delivered = false;
  bool retry = false;
  for (const StoredSubscription& s : store_.subscriptionsOf(reminder.player)) {
    const SendResult sent = sender_.send(s.subscription, message, now);
    switch (sent.outcome) {
      case SendResult::Outcome::Delivered:
        delivered = true;
        break;
      case SendResult::Outcome::Gone:
        store_.dropSubscription(s.id);
        ++tally.droppedSubscriptions;
        log("push: a subscription of player " + reminder.player + " dropped (" + sent.detail + ")");
        break;
      case SendResult::Outcome::Retry:
        retry = true;
        log("push: " + reminder.payload + " for player " + reminder.player + " not delivered (" +
            sent.detail + ")");
        break;
    }
  }
  // One subscription that took it is enough: the others are tried once, so
  // a phone that answered is never sent the same reminder twice.
  if (delivered || !retry) {
    // Also reached when the player has no subscriptions or all were gone; the reminder then ends
    // without counting as delivered or abandoned.
    store_.markDone(reminder);
    if (delivered) ++tally.delivered;
    return;
  }
  const int attempts = reminder.attempts + 1;
  if (attempts >= kMaxAttempts) {
    store_.markDone(reminder);
    ++tally.abandoned;
    return;
  }
  store_.retryAt(reminder, attempts, now + retryDelay(attempts));
  ++tally.retried;
}

}  // namespace nevoria::push
