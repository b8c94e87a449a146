// The VAPID token a push service checks: signed with the service's key,
// for the endpoint's origin, expiring within a day, with the contact.

#include "service/push/vapid.hpp"

#include <gtest/gtest.h>

#include "service/push/base64url.hpp"
#include "tests/service/push/push_test_kit.hpp"

namespace nevoria::push {
namespace {

constexpr std::int64_t kNow = 1'799'000'000;
constexpr std::int64_t kDay = 24 * 60 * 60;

TEST(Vapid, SignsATokenForTheOriginThatTheKeyVerifies) {
  const Vapid vapid(P256Key::generate().value(), "mailto:elves@nevoria.example");
  const std::string header = vapid.authorization("https://push.example.com", kNow).value();
  const testing::VapidCheck check = testing::checkVapid(header, vapid.applicationServerKey());
  EXPECT_TRUE(check.signatureHolds);
  EXPECT_EQ(check.keyInHeader, vapid.applicationServerKey());
  EXPECT_EQ(check.audience, "https://push.example.com");
  EXPECT_EQ(check.subject, "mailto:elves@nevoria.example");
  EXPECT_GT(check.expires, kNow);
  EXPECT_LE(check.expires, kNow + kDay);

  const Vapid other(P256Key::generate().value(), "mailto:elves@nevoria.example");
  EXPECT_FALSE(testing::checkVapid(header, other.applicationServerKey()).signatureHolds);
}

TEST(Vapid, TheApplicationServerKeyIsTheUncompressedPoint) {
  const P256Key key = P256Key::generate().value();
  const Vapid vapid(key, "mailto:elves@nevoria.example");
  const std::string raw = decodeBase64Url(vapid.applicationServerKey()).value();
  EXPECT_EQ(raw, key.publicBytes());
  EXPECT_EQ(raw.size(), 65U);
  EXPECT_EQ(raw[0], 0x04);
}

// The key kept in the database is the private scalar: read back, it is the
// same pair and signs tokens the first public key verifies.
TEST(Vapid, AKeyReadBackFromItsScalarIsTheSamePair) {
  const P256Key key = P256Key::generate().value();
  const std::optional<P256Key> again = P256Key::fromPrivate(key.privateBytes());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->publicBytes(), key.publicBytes());
  const Vapid vapid(*again, "mailto:elves@nevoria.example");
  const std::string header = vapid.authorization("https://push.example.com", kNow).value();
  EXPECT_TRUE(testing::checkVapid(header, encodeBase64Url(key.publicBytes())).signatureHolds);

  for (const std::string& bad : {std::string(32, '\0'), std::string(31, 'a'), std::string(32, '\xff')})
    EXPECT_FALSE(P256Key::fromPrivate(bad));  // zero, short, above the group order
}

}  // namespace
}  // namespace nevoria::push
