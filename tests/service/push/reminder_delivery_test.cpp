// Due reminders pushed to a push service of the test's own on 127.0.0.1:
// what arrives is signed by the service's key and decrypts to the game's
// texts; a gone subscription is dropped, a failing one retried later, and
// nothing is sent twice.

#include "service/push/reminder_delivery.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/service/push/push_test_kit.hpp"

namespace nevoria::push {
namespace {

// A fixed instant. Every run in these tests is told its time, so nothing here waits for the real
// clock.
constexpr std::int64_t kFire = 1'799'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr const char* kTitle = "Get your Daily Reward \U0001F385\U0001F384";
constexpr const char* kBody = "Here are some Santa Coins\U0001F4B0";

class ReminderDeliveryTest : public ::testing::Test {
 protected:
  static Reminder daily(const std::string& player, const std::string& payload = "daily_reward") {
    // fireAt decides when the reminder is due, while the text beside it is only carried to the
    // phone, so the two need not name the same instant. The closing 0 is the number of attempts so
    // far.
    return Reminder{player, payload, "2027-01-04T10:00:00+01:00", kFire, kTitle, kBody, 0};
  }
  // The store gets only what a browser would hand over. The returned Subscriber keeps the private
  // key, which a test needs to decrypt what arrives.
  testing::Subscriber subscribe(const std::string& player, const std::string& name) {
    testing::Subscriber s = testing::Subscriber::make(push.endpoint(name));
    store.subscribe(player, s.subscription());
    return s;
  }
  ReminderDelivery::Tally deliverAt(std::int64_t now) {
    // Each run uses a new ReminderDelivery, as separate processes would, so whatever has to last
    // from one run to the next must be in the store.
    return ReminderDelivery(store, sender).deliverDue(now);
  }

  // The order of these members matters, as they are built from top to bottom: the guard reads the
  // port of the running push service, and the sender is made from the key and the guard.
  testing::TestPushService push;
  Vapid vapid{P256Key::generate().value(), "mailto:elves@nevoria.example"};
  EndpointGuard guard{{push.origin() + "/"}};
  PushSender sender{vapid, guard};
  testing::MemoryReminderStore store;
};

TEST_F(ReminderDeliveryTest, ADueReminderArrivesSignedAndDecryptsToTheGamesTexts) {
  const testing::Subscriber phone = subscribe("p1", "phone");
  store.add(daily("p1"));
  const ReminderDelivery::Tally tally = deliverAt(kFire + 5);
  EXPECT_EQ(tally.delivered, 1);

  const auto received = push.received();
  ASSERT_EQ(received.size(), 1U);
  const auto& m = received[0];
  EXPECT_EQ(m.path, "/push/phone");
  EXPECT_EQ(m.headers.at("Content-Encoding"), "aes128gcm");
  EXPECT_EQ(m.headers.at("Urgency"), "normal");
  // Push services replace a waiting message with a newer one of the same topic, so a phone that
  // was off does not get the same kind of reminder twice.
  EXPECT_EQ(m.headers.at("Topic"), "daily_reward");
  // The time to live has to be above 0, or a phone that is not connected at that moment would miss
  // the message. The upper bound is one day.
  EXPECT_GT(std::stoi(m.headers.at("TTL")), 0);
  EXPECT_LE(std::stoi(m.headers.at("TTL")), 24 * 60 * 60);

  const testing::VapidCheck check =
      testing::checkVapid(m.headers.at("Authorization"), vapid.applicationServerKey());
  EXPECT_TRUE(check.signatureHolds);
  EXPECT_EQ(check.audience, push.origin());
  // A VAPID token may be valid for 24 hours at most. The limit is counted from the time handed to
  // deliverAt, kFire + 5, not from the real clock.
  EXPECT_LE(check.expires, kFire + 5 + kDay);

  const std::optional<std::string> plain = phone.decrypt(m.body);
  // Stops the test here if the body did not decrypt, since the next line reads through the
  // optional.
  ASSERT_TRUE(plain);
  const nlohmann::json data = nlohmann::json::parse(*plain);
  EXPECT_EQ(data.at("payload"), "daily_reward");
  EXPECT_EQ(data.at("title"), kTitle);
  EXPECT_EQ(data.at("body"), kBody);
  EXPECT_EQ(data.at("fire"), "2027-01-04T10:00:00+01:00");
}

TEST_F(ReminderDeliveryTest, EachReminderGoesOutOnceAndOnlyWhenDue) {
  subscribe("p1", "phone");
  subscribe("p1", "tablet");
  store.add(daily("p1"));
  // One second early nothing is due; the run at kFire itself is the one that sends.
  EXPECT_EQ(deliverAt(kFire - 1).delivered, 0);
  EXPECT_TRUE(push.received().empty());
  deliverAt(kFire);
  deliverAt(kFire + 60);
  deliverAt(kFire + 3600);
  // Three runs after the fire time, yet one message for each device: the first run marked the
  // reminder done.
  EXPECT_EQ(push.received().size(), 2U);  // one for each of the player's devices
  EXPECT_TRUE(store.row("p1", "daily_reward").done);
}

TEST_F(ReminderDeliveryTest, A404Or410DropsTheSubscription) {
  for (const int status : {404, 410}) {
    // A new store for each status, because the first round leaves its store without a subscription
    // and its reminder done.
    testing::MemoryReminderStore gone;
    gone.subscribe("p1", testing::Subscriber::make(push.endpoint("phone")).subscription());
    gone.add(daily("p1"));
    push.answerWith(status);
    const ReminderDelivery::Tally tally = ReminderDelivery(gone, sender).deliverDue(kFire);
    EXPECT_EQ(tally.droppedSubscriptions, 1) << status;
    EXPECT_EQ(gone.subscriptionCount(), 0U) << status;
    EXPECT_TRUE(gone.row("p1", "daily_reward").done) << status;  // nowhere left to send it
  }
}

TEST_F(ReminderDeliveryTest, AnUnreachableSubscriptionIsDroppedAndThePlayersOtherOneGetsIt) {
  const testing::Subscriber phone = subscribe("p1", "phone");
  // The guard allows only the test's own http origin, so this address is refused without a
  // connection being tried. It counts as dropped, while the phone still gets its message and the
  // reminder is finished.
  store.subscribe("p1", testing::Subscriber::make("https://localhost/push/old").subscription());
  store.add(daily("p1"));
  const ReminderDelivery::Tally tally = deliverAt(kFire);
  EXPECT_EQ(tally.delivered, 1);
  EXPECT_EQ(tally.droppedSubscriptions, 1);
  EXPECT_EQ(store.subscriptionsOf("p1").size(), 1U);
  EXPECT_EQ(store.subscriptionsOf("p1")[0].subscription.endpoint, phone.endpoint);
}

TEST_F(ReminderDeliveryTest, OtherFailuresAreRetriedWithAGrowingWait) {
  subscribe("p1", "phone");
  store.add(daily("p1"));
  push.answerWith(503);
  std::int64_t now = kFire;
  deliverAt(now);
  EXPECT_EQ(store.row("p1", "daily_reward").reminder.attempts, 1);
  // The wait is read from the store and not written down here, so the test holds for any first
  // delay above 0.
  const std::int64_t firstWait = store.row("p1", "daily_reward").nextAttempt - now;
  EXPECT_GT(firstWait, 0);

  // One second before the retry is due the row must not be claimed, so the count stays at 1.
  deliverAt(now + firstWait - 1);  // not before its time
  EXPECT_EQ(push.received().size(), 1U);
  now += firstWait;
  deliverAt(now);
  EXPECT_EQ(push.received().size(), 2U);
  // The second wait is measured from the second attempt and has to be longer than the first.
  EXPECT_GT(store.row("p1", "daily_reward").nextAttempt - now, firstWait);

  push.answerWith(201);
  deliverAt(store.row("p1", "daily_reward").nextAttempt);
  EXPECT_EQ(push.received().size(), 3U);
  EXPECT_TRUE(store.row("p1", "daily_reward").done);
  // A 503 is the push service's trouble, not the subscription's, so after two of them the
  // subscription is still there.
  EXPECT_EQ(store.subscriptionCount(), 1U);
}

TEST_F(ReminderDeliveryTest, AReminderLongPastItsTimeOrFailingTooOftenIsGivenUp) {
  subscribe("p1", "phone");
  store.add(daily("p1"));
  // One second past the limit the reminder is given up without a single send, although the push
  // service would have accepted it.
  EXPECT_EQ(deliverAt(kFire + ReminderDelivery::kStaleSeconds + 1).abandoned, 1);
  EXPECT_TRUE(push.received().empty());

  // The first reminder is done by now, so this part needs a row of its own under another payload.
  store.add(daily("p1", "christmas"));
  push.answerWith(500);
  std::int64_t now = kFire;
  // The bound ends the loop even if the reminder is never given up, and the check after it then
  // fails.
  for (int i = 0; i < ReminderDelivery::kMaxAttempts && !store.row("p1", "christmas").done; ++i) {
    deliverAt(now);
    // Jumps to the next attempt. The max keeps time from running backwards when nextAttempt still
    // holds an earlier value.
    now = std::max(now, store.row("p1", "christmas").nextAttempt);
  }
  EXPECT_TRUE(store.row("p1", "christmas").done);
  // Every attempt reached the push service, so the reminder was given up for its failures and not
  // for its age.
  EXPECT_EQ(push.received().size(), static_cast<std::size_t>(ReminderDelivery::kMaxAttempts));
}

// Without an allowed prefix the same endpoints are refused before anything
// is sent, and the subscription is dropped: it can never be reached.
TEST_F(ReminderDeliveryTest, AnHttpOrLoopbackEndpointIsRefusedWithoutAnAllowedPrefix) {
  // Built without prefixes, so the endpoint that the fixture's own guard lets through is refused
  // here.
  const EndpointGuard strict;
  const PushSender strictSender(vapid, strict);
  // The port the push service really listens on, but with https, so the refusal has to come from
  // the loopback address.
  const std::string httpsLoopback =
      "https://127.0.0.1:" + push.origin().substr(push.origin().rfind(':') + 1) + "/push/a";
  for (const std::string& endpoint :
       {push.endpoint("a"), httpsLoopback, std::string("https://localhost/push/a")}) {
    testing::Subscriber s = testing::Subscriber::make(endpoint);
    const SendResult r = strictSender.send(s.subscription(), PushMessage{"{}", 60, "normal", ""}, kFire);
    // Gone is the outcome for which delivery drops the subscription, the same as for a 404 or 410.
    EXPECT_EQ(r.outcome, SendResult::Outcome::Gone) << endpoint;
  }
  EXPECT_TRUE(push.received().empty());
}

// The argument is the number of failed attempts, starting at 1. Doubling without a limit would
// give 60 * 2^19 = 31,457,280 seconds for attempt 20; the cap holds it at one hour.
TEST(ReminderDeliveryWait, DoublesFromAMinuteUpToAnHour) {
  EXPECT_EQ(ReminderDelivery::retryDelay(1), 60);
  EXPECT_EQ(ReminderDelivery::retryDelay(2), 120);
  EXPECT_EQ(ReminderDelivery::retryDelay(3), 240);
  EXPECT_EQ(ReminderDelivery::retryDelay(20), 3600);
}

}  // namespace
}  // namespace nevoria::push
