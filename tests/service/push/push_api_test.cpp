// The push endpoints and `send-due` end to end: a real service on SQLite in
// a temp folder and on a throwaway PostgreSQL cluster, a push service of the
// test's own on 127.0.0.1, and the browser's side played by the test (its
// key pair and auth secret).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "service/http_service.hpp"
#include "service/push/base64url.hpp"
#include "service/push/push_service.hpp"
#include "tests/service/live_service.hpp"
#include "tests/service/push/push_test_kit.hpp"

namespace nevoria::push {
namespace {

using nlohmann::json;

// Instants in these tests are Unix seconds, so hours and days are plain second counts that can be
// added to now_.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kSpainInWinter = 60;  // the player's UTC offset in minutes

// An instant as the game writes it: local time with the player's offset.
std::string isoWithOffset(std::int64_t instant, int offsetMinutes) {
  // The offset is added to the instant first and the sum is broken down with gmtime_r, which gives
  // the player's wall clock whatever time zone the test machine is in. Instant 1799053200 (09:00
  // UTC) with offset 60 becomes 2027-01-04T10:00:00+01:00.
  const auto local = static_cast<std::time_t>(instant + std::int64_t{offsetMinutes} * 60);
  std::tm t{};
  gmtime_r(&local, &t);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &t);
  char zone[16];
  // The sign is written on its own and both numbers are made positive, since -270 / 60 and -270 %
  // 60 are both negative. An offset of -270 gives "-04:30".
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                std::abs(offsetMinutes) % 60);
  return std::string(text) + zone;
}

// Inside single quotes the shell takes every character literally except the quote itself, so each
// quote closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Each test runs once for each database named at the end of the file, with its own data folder
// and, for PostgreSQL, a fresh database. Requests go to the running service over HTTP, while most
// deliveries come from a separate send-due process that shares only the stored data with it.
class PushApiTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // A parameterised test's name ends in "/sqlite" or "/postgresql", so this path is one level
    // deeper than it looks and needs create_directories. The process id keeps parallel runs apart.
    data_ = std::filesystem::temp_directory_path() /
            ("nevoria-push-api-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    if (GetParam() == "postgresql") {
      std::string why;
      service::ThrowawayPostgres* cluster = service::test::sharedPostgres(why);
      // The skip returns from SetUp before start(), but TearDown still runs, so stop() has to cope
      // with a service that was never made.
      if (cluster == nullptr) GTEST_SKIP() << "no PostgreSQL to test against: " << why;
      dbUrl_ = cluster->freshDatabase();
    }
    start(0);
  }
  void TearDown() override {
    stop();
    std::filesystem::remove_all(data_);
  }

  // Can be called again after stop(). data_, dbUrl_ and the test's push service stay the same, so
  // a restarted service finds what the earlier one stored.
  void start(int timerSeconds) {
    service::ServiceOptions o;
    // Port 0 lets the system choose a free port. bind() returns the real one, which the client
    // needs, so it comes before run().
    o.port = 0;
    o.dataDir = data_.string();
    o.replayWorkers = 1;
    o.httpThreads = 4;
    o.accessLog = false;
    // The test's push service speaks plain http on loopback, which is refused unless allowed here.
    // The closing slash ends the port number: without it, a prefix for port 4000 would also match
    // port 40001.
    o.push.allowedPrefixes = {push.origin() + "/"};
    o.push.intervalSeconds = timerSeconds;
    o.dbUrl = dbUrl_;
    service_ = std::make_unique<service::HttpService>(o, service::openDatabase(dbUrl_, o.dataDir));
    port_ = service_->bind();
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { service_->run(); });
    // A failed request gives an empty result that reads as false, so the loop below waits until
    // the service answers. The helpers can then use their results without testing for a failed
    // connection.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    while (!client_->Get("/v1/health")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // stop() lets run() return, the join waits for that, and only then is the service destroyed.
  // Destroying it first would pull it from under the running thread.
  void stop() {
    if (!service_) return;
    service_->stop();
    thread_.join();
    service_.reset();
  }

  std::string newPlayer() {
    const auto res = client_->Post("/v1/players");
    EXPECT_EQ(res->status, 201);
    return json::parse(res->body).at("token");
  }
  httplib::Headers bearer(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }

  // Returns the status instead of asserting it, so the same helper serves the tests that expect a
  // refusal.
  int subscribe(const std::string& token, const testing::Subscriber& s) {
    const json body = {
        {"subscription",
         {{"endpoint", s.endpoint},
          {"keys", {{"p256dh", encodeBase64Url(s.key.publicBytes())}, {"auth", encodeBase64Url(s.auth)}}}}}};
    return client_->Post("/v1/push/subscribe", bearer(token), body.dump(), "application/json")->status;
  }
  // The list as an array whatever its length (a one-element brace list is a copy in nlohmann's json).
  int putList(const std::string& token, const std::vector<json>& list) {
    const json body = {{"notifications", json(list)}};
    return client_->Put("/v1/push/notifications", bearer(token), body.dump(), "application/json")->status;
  }
  // `nevoria-service send-due` as a player's operator runs it.
  int sendDue(std::int64_t now, bool allowTheTestsEndpoint = true) const {
    // Runs the real binary as a second process on the same data while the service is still up. The
    // signing key, the subscriptions and the lists therefore have to come from storage.
    std::string command =
        std::string(NEVORIA_SERVICE_BINARY) + " send-due --data " + shellQuote(data_.string());
    if (!dbUrl_.empty()) command += " --db " + shellQuote(dbUrl_);
    if (allowTheTestsEndpoint) command += " --push-allow " + shellQuote(push.origin() + "/");
    // The instant goes in through --now, so tests can jump days ahead without waiting. It needs no
    // quoting, being made of digits, "T", "-", ":" and "+" alone.
    command += " --now " + isoWithOffset(now, 0) + " > /dev/null";
    // system() returns a wait status, not the bare exit code, so callers compare it with 0 only,
    // which means that the command ran and succeeded.
    return std::system(command.c_str());
  }
  std::string applicationServerKey() { return json::parse(client_->Get("/v1/push/key")->body).at("key"); }

  static json daily(std::int64_t fireAt) {
    return {{"payload", "daily_reward"},
            {"fire", isoWithOffset(fireAt, kSpainInWinter)},
            {"title", "Obten tu Recompensa Diaria \U0001F385\U0001F384"},
            {"body", "Aqui tienes algunos Santa Coins\U0001F4B0"}};
  }
  static json christmas(std::int64_t fireAt) {
    return {{"payload", "christmas"},
            {"fire", isoWithOffset(fireAt, kSpainInWinter)},
            {"title", "JO JO JO Feliz Navidad! \U0001F385\U0001F384"},
            {"body", "Gracias por jugar Nevoria"}};
  }

  // Built with the fixture, before SetUp runs, because start() reads its origin. It keeps its port
  // and its record of messages when the service is restarted.
  testing::TestPushService push;
  std::filesystem::path data_;
  std::string dbUrl_;  // empty: SQLite in data_
  std::unique_ptr<service::HttpService> service_;
  std::thread thread_;
  int port_ = 0;
  std::unique_ptr<httplib::Client> client_;
  // Read once, so all instants in a test are counted from the same base. It is the real time
  // because the service takes in the lists on its own clock; only send-due is told another.
  const std::int64_t now_ = PushService::nowSeconds();
};

TEST_P(PushApiTest, ADueReminderReachesThePhoneSignedWithTheServicesKey) {
  const std::string key = applicationServerKey();
  // An uncompressed P-256 point is 65 bytes: a leading 0x04, then 32 bytes each for x and y. A key
  // that does not decode counts as size 0 and fails here.
  EXPECT_EQ(decodeBase64Url(key).value_or("").size(), 65U);
  const std::string token = newPlayer();
  const testing::Subscriber phone = testing::Subscriber::make(push.endpoint("phone"));
  ASSERT_EQ(subscribe(token, phone), 201);
  const std::int64_t tomorrow = now_ + kDay;
  ASSERT_EQ(putList(token, {daily(tomorrow), christmas(now_ + 300 * kDay)}), 200);

  ASSERT_EQ(sendDue(tomorrow - 60), 0);  // not yet
  EXPECT_TRUE(push.received().empty());
  ASSERT_EQ(sendDue(tomorrow + 60), 0);
  const auto received = push.received();
  ASSERT_EQ(received.size(), 1U);
  // The key was fetched from the running service, but the message was signed by the send-due
  // process. The signature holds only if both use the same stored key.
  const testing::VapidCheck vapid = testing::checkVapid(received[0].headers.at("Authorization"), key);
  EXPECT_TRUE(vapid.signatureHolds);
  EXPECT_EQ(vapid.audience, push.origin());
  EXPECT_EQ(received[0].headers.at("Content-Encoding"), "aes128gcm");
  // A message that does not decrypt becomes an empty object, so the expectations below fail one by
  // one instead of parse throwing.
  const json data = json::parse(phone.decrypt(received[0].body).value_or("{}"));
  EXPECT_EQ(data.value("payload", ""), "daily_reward");
  EXPECT_EQ(data.value("title", ""), "Obten tu Recompensa Diaria \U0001F385\U0001F384");
  EXPECT_EQ(data.value("body", ""), "Aqui tienes algunos Santa Coins\U0001F4B0");
  // The fire time comes back as the text the game sent, with its +01:00, not turned into UTC.
  EXPECT_EQ(data.value("fire", ""), isoWithOffset(tomorrow, kSpainInWinter));
}

// The game sends its whole list after every start-up pass: a reminder sent
// is not sent again for the same list, a new fire time makes it pending
// anew, and one left out of the list is cancelled.
TEST_P(PushApiTest, EachReminderGoesOutOnceAndTheLatestListRules) {
  const std::string token = newPlayer();
  ASSERT_EQ(subscribe(token, testing::Subscriber::make(push.endpoint("phone"))), 201);
  const std::int64_t fire = now_ + kHour;
  ASSERT_EQ(putList(token, {daily(fire)}), 200);
  // Exactly at the fire time a reminder is already due.
  ASSERT_EQ(sendDue(fire), 0);
  ASSERT_EQ(putList(token, {daily(fire)}), 200);  // the same list again
  ASSERT_EQ(sendDue(fire + 60), 0);
  EXPECT_EQ(push.received().size(), 1U);

  ASSERT_EQ(putList(token, {daily(fire + kDay), christmas(fire + kDay)}), 200);  // the next day's start
  // This list replaces the one above before anything in that was due. At fire + 1 day nothing is
  // left to send, and the second message comes only at fire + 2 days.
  ASSERT_EQ(putList(token, {daily(fire + 2 * kDay)}), 200);                      // and the one after
  ASSERT_EQ(sendDue(fire + kDay + 60), 0);
  EXPECT_EQ(push.received().size(), 1U);  // the greeting was cancelled, the reminder moved on
  ASSERT_EQ(sendDue(fire + 2 * kDay), 0);
  EXPECT_EQ(push.received().size(), 2U);
}

TEST_P(PushApiTest, A410DropsTheSubscription) {
  const std::string token = newPlayer();
  ASSERT_EQ(subscribe(token, testing::Subscriber::make(push.endpoint("phone"))), 201);
  push.answerWith(410);
  ASSERT_EQ(putList(token, {daily(now_ + kHour)}), 200);
  // A refusal by the push service does not make send-due itself fail; it still exits with 0.
  ASSERT_EQ(sendDue(now_ + kHour), 0);
  EXPECT_EQ(push.received().size(), 1U);

  // The push service accepts again and the reminder has a new fire time, so a subscription still
  // stored would bring the count to 2.
  push.answerWith(201);
  ASSERT_EQ(putList(token, {daily(now_ + 2 * kHour)}), 200);
  ASSERT_EQ(sendDue(now_ + 2 * kHour), 0);
  EXPECT_EQ(push.received().size(), 1U);  // nothing left to send to
}

TEST_P(PushApiTest, HttpAndLoopbackEndpointsAreRefusedWithoutAnAllowedPrefix) {
  const std::string token = newPlayer();
  const std::string port = push.origin().substr(push.origin().rfind(':') + 1);
  // The running service does allow the test's own http origin. The second address has the same
  // host and port but https, so the prefix does not cover it.
  const std::vector<std::string> refused = {"http://push.example.com/x",
                                            "https://127.0.0.1:" + port + "/push/a",
                                            "https://localhost/push/a", "https://[::1]/push/a"};
  for (const std::string& endpoint : refused)
    EXPECT_EQ(subscribe(token, testing::Subscriber::make(endpoint)), 400) << endpoint;
}

// Stored while the prefix was allowed, the test's endpoint is refused by a
// send-due without it (and dropped), so nothing reaches it.
TEST_P(PushApiTest, SendDueWithoutAnAllowedPrefixRefusesTheLoopbackEndpoint) {
  const std::string token = newPlayer();
  ASSERT_EQ(subscribe(token, testing::Subscriber::make(push.endpoint("phone"))), 201);
  ASSERT_EQ(putList(token, {daily(now_ + kHour)}), 200);
  ASSERT_EQ(sendDue(now_ + kHour, false), 0);
  // This run allows the endpoint again. Had the run before only skipped the send, the message
  // would arrive now.
  ASSERT_EQ(sendDue(now_ + kHour + 60), 0);
  EXPECT_TRUE(push.received().empty());
}

TEST_P(PushApiTest, TheEndpointsNeedAPlayerAndBodiesThatRead) {
  const testing::Subscriber phone = testing::Subscriber::make(push.endpoint("phone"));
  // The subscription itself is valid, so the 401 can only come from the token.
  EXPECT_EQ(subscribe("0123", phone), 401);
  EXPECT_EQ(putList("0123", {daily(now_ + kHour)}), 401);
  const std::string token = newPlayer();
  // The payload tells a player's reminders apart, so the same one twice in a list is refused, even
  // with different fire times.
  EXPECT_EQ(putList(token, {daily(now_ + kHour), daily(now_ + 2 * kHour)}), 400);
  EXPECT_EQ(client_->Put("/v1/push/notifications", bearer(token), "not json", "application/json")->status,
            400);
  // The body is too long and also not JSON. Answering 413 and not 400 shows that the length is
  // judged before anything is parsed.
  EXPECT_EQ(
      client_->Post("/v1/push/subscribe", bearer(token), std::string(8000, '{'), "application/json")->status,
      413);
}

TEST_P(PushApiTest, TheKeyIsMadeOnceAndKeptAcrossRestarts) {
  const std::string key = applicationServerKey();
  // The second service is a new object on the same folder and database, so an equal key must have
  // been read back from storage.
  stop();
  start(0);
  EXPECT_EQ(applicationServerKey(), key);
}

TEST_P(PushApiTest, TheRunningServiceDeliversOnItsOwnTimer) {
  // SetUp started the service with interval 0; this test needs one that looks for due reminders
  // every second.
  stop();
  start(1);
  const std::string token = newPlayer();
  ASSERT_EQ(subscribe(token, testing::Subscriber::make(push.endpoint("phone"))), 201);
  // No --now is involved here: the service goes by the real clock, so the reminder is made due at
  // once.
  ASSERT_EQ(putList(token, {daily(PushService::nowSeconds())}), 200);
  // Waits at most 500 * 20 ms = 10 seconds and leaves as soon as a message is there.
  for (int i = 0; i < 500 && push.received().empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(push.received().size(), 1U);
}

// The lambda uses the value itself as the test's suffix, the same string that SetUp compares
// through GetParam().
INSTANTIATE_TEST_SUITE_P(Push, PushApiTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nevoria::push
