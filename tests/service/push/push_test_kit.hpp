#pragma once
// What the Web Push tests play against: a browser's side of a subscription
// (its key pair and auth secret, and the decryption of what reaches it), a
// push service of the test's own on 127.0.0.1 that records what is posted
// and answers with a chosen status, the check of a VAPID header against a
// public key, and a reminder store in memory.

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "service/push/p256_key.hpp"
#include "service/push/push_sender.hpp"
#include "service/push/reminder_store.hpp"

namespace nevoria::push::testing {

/// A browser's subscription: the endpoint it was given and the keys it keeps.
struct Subscriber {
  P256Key key;
  std::string auth;
  std::string endpoint;

  static Subscriber make(std::string endpoint);
  [[nodiscard]] Subscription subscription() const;
  /// The plaintext of an aes128gcm message to this subscriber; nothing when
  /// it does not decrypt (wrong keys, a changed byte, no delimiter).
  [[nodiscard]] std::optional<std::string> decrypt(const std::string& message) const;
};

/// A VAPID Authorization header read back: its token's claims, and whether
/// the signature holds for `publicKey` (base64url, as `/v1/push/key` gives it).
struct VapidCheck {
  bool signatureHolds = false;
  std::string keyInHeader;
  std::string audience;
  std::string subject;
  long long expires = 0;
};
VapidCheck checkVapid(const std::string& authorization, const std::string& publicKey);

/// A push service on 127.0.0.1 (an ephemeral port).
class TestPushService {
 public:
  struct Received {
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  TestPushService();
  ~TestPushService();
  TestPushService(const TestPushService&) = delete;
  TestPushService& operator=(const TestPushService&) = delete;

  /// "http://127.0.0.1:PORT" and an endpoint under it.
  [[nodiscard]] std::string origin() const;
  [[nodiscard]] std::string endpoint(const std::string& name) const { return origin() + "/push/" + name; }
  /// The status every later message is answered with (201 at first).
  void answerWith(int status);
  [[nodiscard]] std::vector<Received> received() const;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  int status_ = 201;
  std::vector<Received> received_;
};

/// The store of ReminderDelivery in memory.
class MemoryReminderStore : public ReminderStore {
 public:
  struct Row {
    Reminder reminder;
    bool done = false;
    std::int64_t nextAttempt = 0;
    std::int64_t leasedUntil = 0;
  };

  void add(Reminder r);
  void subscribe(const std::string& player, Subscription s);

  std::vector<Reminder> claimDue(std::int64_t now, int limit, std::int64_t leaseSeconds) override;
  std::vector<StoredSubscription> subscriptionsOf(const std::string& player) override;
  void markDone(const Reminder& reminder) override;
  void retryAt(const Reminder& reminder, int attempts, std::int64_t at) override;
  void dropSubscription(const std::string& subscription) override;

  [[nodiscard]] const Row& row(const std::string& player, const std::string& payload) const;
  [[nodiscard]] std::size_t subscriptionCount() const { return subscriptions_.size(); }

 private:
  Row& find(const std::string& player, const std::string& payload);
  std::vector<Row> rows_;
  std::map<std::string, std::pair<std::string, Subscription>> subscriptions_;  // by endpoint
};

}  // namespace nevoria::push::testing
