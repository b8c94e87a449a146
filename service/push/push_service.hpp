#pragma once
// The service's Web Push part as a whole: its key pair (from the database),
// the endpoint guard of `--push-allow`, the sender, and the timer that
// delivers due reminders while the service runs.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/database.hpp"
#include "service/push/endpoint_guard.hpp"
#include "service/push/push_database.hpp"
#include "service/push/push_options.hpp"
#include "service/push/push_sender.hpp"
#include "service/push/reminder_delivery.hpp"
#include "service/push/vapid.hpp"

namespace nevoria::push {

class PushService {
 public:
  /// Reads (or makes, the first time) the service's key pair from `db`.
  PushService(service::Database& db, PushOptions options);
  ~PushService();
  PushService(const PushService&) = delete;
  PushService& operator=(const PushService&) = delete;

  [[nodiscard]] std::string applicationServerKey() const { return vapid_.applicationServerKey(); }
  [[nodiscard]] const EndpointGuard& guard() const { return guard_; }
  [[nodiscard]] PushDatabase& store() { return store_; }

  /// Delivers what is due at `now` (seconds since 1970).
  ReminderDelivery::Tally deliverDue(std::int64_t now);
  /// Starts the timer: every interval, what is due at that moment is delivered.
  void startTimer();

  static std::int64_t nowSeconds();

 private:
  void timerLoop();
  PushDatabase store_;
  PushOptions options_;
  Vapid vapid_;
  EndpointGuard guard_;
  PushSender sender_;
  std::mutex deliveryMutex_;
  std::mutex timerMutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread timer_;
};

}  // namespace nevoria::push
