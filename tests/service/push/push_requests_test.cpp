// The push endpoints' bodies are outside input: what the game and a browser
// send is read, anything else refused with a reason.

#include "service/push/push_requests.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "service/push/base64url.hpp"
#include "tests/service/push/push_test_kit.hpp"

namespace nevoria::push {
namespace {

// Passed in as the current time, so whether a fire time is acceptable does not depend on the day
// the tests run.
constexpr std::int64_t kNow = 1'798'970'000;  // 2027-01-03 09:53:20 UTC

TEST(PushRequests, ReadsFireTimesWithTheirOffset) {
  struct Case {
    const char* text;
    // Empty when the text must be refused. The epoch row expects 0, which keeps a valid instant of
    // 0 apart from a refusal.
    std::optional<std::int64_t> instant;
  };
  // Four rows name one instant: 10:00 less 1:00, 09:00 as it stands, 04:30 plus 4:30, and 09:00
  // with a fraction that is dropped. The refused rows each break one thing, such as a day that
  // does not exist, hour 24, an offset of 15 hours or one without its colon.
  const Case cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2027-01-04T10:00:00+01:00", 1799053200},  // 09:00 UTC
      {"2027-01-04T09:00:00Z", 1799053200},
      {"2027-01-04T04:30:00-04:30", 1799053200},
      {"2027-01-04T09:00:00.250Z", 1799053200},
      {"2028-02-29T00:00:00Z", 1835395200},  // a leap day
      {"2027-02-29T00:00:00Z", std::nullopt},
      {"2027-01-04T10:00:00", std::nullopt},  // no offset: whose local time?
      {"2027-01-04 10:00:00+01:00", std::nullopt},
      {"2027-13-04T10:00:00Z", std::nullopt},
      {"2027-01-04T24:00:00Z", std::nullopt},
      {"2027-01-04T10:00:00+15:00", std::nullopt},
      {"2027-01-04T10:00:00+0100", std::nullopt},
      {"2027-01-04T10:00:00Zjunk", std::nullopt},
      {"2027-01-04T10:00:00.Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseIsoInstant(c.text), c.instant) << c.text;
}

// Takes the keys already encoded, so a test can also put in text that is not base64url or has the
// wrong length.
nlohmann::json subscriptionBody(const std::string& endpoint, const std::string& p256dh,
                                const std::string& auth) {
  return {{"subscription", {{"endpoint", endpoint}, {"keys", {{"p256dh", p256dh}, {"auth", auth}}}}}};
}

TEST(PushRequests, ReadsABrowsersSubscription) {
  const testing::Subscriber s = testing::Subscriber::make("https://push.example.com/send/abc");
  const std::string body =
      subscriptionBody(s.endpoint, encodeBase64Url(s.key.publicBytes()), encodeBase64Url(s.auth)).dump();
  // A guard built without prefixes still accepts https to a public host name; only http and
  // loopback need an allowed prefix.
  const Read<Subscription> read = PushRequests::subscription(body, EndpointGuard{});
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(read.value->endpoint, s.endpoint);
  // The keys are handed on as raw bytes, already decoded from the base64url of the body.
  EXPECT_EQ(read.value->keys.p256dh, s.key.publicBytes());
  EXPECT_EQ(read.value->keys.auth, s.auth);
}

TEST(PushRequests, RefusesSubscriptionsThatDoNotRead) {
  const testing::Subscriber s = testing::Subscriber::make("https://push.example.com/send/abc");
  const std::string key = encodeBase64Url(s.key.publicBytes());
  const std::string auth = encodeBase64Url(s.auth);
  std::string offCurve = s.key.publicBytes();
  // Byte 0 is the 0x04 marker, 1 to 32 are x and 33 to 64 are y, so this flips a bit in y's top
  // byte. For one x only y and p - y lie on the curve. Their sum p is odd, while y and the flipped
  // value differ by an even number, so the flip can never land on the other valid point.
  offCurve[33] = static_cast<char>(offCurve[33] ^ 1);
  // From the fourth row on, each body is well formed except for one thing, so the refusal has to
  // come from that one check. The last row's endpoint alone is as long as the whole body may be,
  // which puts the body over the limit.
  const std::string cases[] = {
      "",
      "[]",
      "{\"subscription\": 1}",
      subscriptionBody("http://push.example.com/x", key, auth).dump(),
      subscriptionBody("https://127.0.0.1/x", key, auth).dump(),
      subscriptionBody("https://push.example.com/x", encodeBase64Url(offCurve), auth).dump(),
      subscriptionBody("https://push.example.com/x", key, encodeBase64Url("short")).dump(),
      subscriptionBody("https://push.example.com/x", "not base64!", auth).dump(),
      subscriptionBody("https://push.example.com/" + std::string(PushRequests::kMaxBodyBytes, 'a'), key, auth)
          .dump(),
  };
  for (const std::string& body : cases) {
    const Read<Subscription> read = PushRequests::subscription(body, EndpointGuard{});
    // The text is cut for the failure message because the oversized row would flood the log.
    EXPECT_FALSE(read.value) << body.substr(0, 120);
    EXPECT_FALSE(read.error.empty());
  }
  // The test's own endpoint passes with its prefix allowed.
  const std::string local = subscriptionBody("http://127.0.0.1:9/push/a", key, auth).dump();
  // The one prefix lifts both refusals, that of http and that of loopback. It stops after the
  // colon, so it covers any port.
  EXPECT_TRUE(PushRequests::subscription(local, EndpointGuard({"http://127.0.0.1:"})).value);
}

nlohmann::json notification(const std::string& payload, const std::string& fire) {
  return {{"payload", payload},
          {"fire", fire},
          {"title", "Get your Daily Reward \U0001F385\U0001F384"},
          {"body", "Here are some Santa Coins\U0001F4B0"}};
}

TEST(PushRequests, ReadsTheGamesPendingList) {
  // Two objects in braces become a JSON array. The second fires almost two years after kNow and
  // must still be accepted, unlike the year 3027 in the next test.
  const nlohmann::json body = {{"notifications",
                                {notification("daily_reward", "2027-01-04T10:00:00+01:00"),
                                 notification("christmas", "2028-12-25T00:00:00+01:00")}}};
  const Read<std::vector<ListedNotification>> read = PushRequests::notifications(body.dump(), kNow);
  ASSERT_TRUE(read.value) << read.error;
  ASSERT_EQ(read.value->size(), 2U);
  EXPECT_EQ((*read.value)[0].payload, "daily_reward");
  // Both forms are kept: the text as the game wrote it, and fireAt as the instant worked out from
  // it.
  EXPECT_EQ((*read.value)[0].fire, "2027-01-04T10:00:00+01:00");
  EXPECT_EQ((*read.value)[0].fireAt, 1799053200);
  EXPECT_EQ((*read.value)[1].title, "Get your Daily Reward \U0001F385\U0001F384");
  EXPECT_TRUE(PushRequests::notifications(R"({"notifications": []})", kNow).value);  // nothing pending
}

TEST(PushRequests, RefusesListsThatDoNotRead) {
  nlohmann::json tooMany = {{"notifications", nlohmann::json::array()}};
  // The <= makes one entry more than allowed. Each has its own payload, so the list does not also
  // break the rule against duplicates.
  for (int i = 0; i <= static_cast<int>(PushRequests::kMaxNotifications); ++i)
    tooMany["notifications"].push_back(notification("p" + std::to_string(i), "2027-01-04T10:00:00Z"));
  nlohmann::json longTitle = notification("daily_reward", "2027-01-04T10:00:00Z");
  longTitle["title"] = std::string(PushRequests::kMaxTitleBytes + 1, 't');
  nlohmann::json numberBody = notification("daily_reward", "2027-01-04T10:00:00Z");
  numberBody["body"] = 5;
  // Pushes the items one by one, so a list of one is still an array; a brace list holding a single
  // json value would be taken as a copy of that value.
  const auto list = [](const std::vector<nlohmann::json>& items) {
    nlohmann::json body = {{"notifications", nlohmann::json::array()}};
    for (const nlohmann::json& item : items) body["notifications"].push_back(item);
    return body.dump();
  };
  // In the raw string of the last row \xff stays four plain characters, and JSON has no \x escape,
  // so the body already fails to parse. The two daily_reward entries are each valid alone and are
  // refused for sharing a payload.
  const std::string cases[] = {
      "{",
      R"({"notifications": {}})",
      R"({"notifications": [1]})",
      tooMany.dump(),
      list({longTitle}),
      list({numberBody}),
      list({notification("daily_reward", "2027-01-04T10:00:00")}),
      list({notification("daily_reward", "3027-01-04T10:00:00Z")}),
      list({notification("", "2027-01-04T10:00:00Z")}),
      list({notification("<script>", "2027-01-04T10:00:00Z")}),
      list({notification("daily_reward", "2027-01-04T10:00:00Z"),
            notification("daily_reward", "2027-01-05T10:00:00Z")}),
      std::string(
          R"({"notifications": [{"payload": "a", "fire": "2027-01-04T10:00:00Z", "title": "\xff", "body": ""}]})"),
  };
  for (const std::string& body : cases) {
    const Read<std::vector<ListedNotification>> read = PushRequests::notifications(body, kNow);
    EXPECT_FALSE(read.value) << body.substr(0, 160);
    // A refusal has to say why, whichever check it came from.
    EXPECT_FALSE(read.error.empty());
  }
}

}  // namespace
}  // namespace nevoria::push
