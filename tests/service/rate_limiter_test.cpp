// Rates per key: a bucket of a minute's requests, each key and each
// endpoint its own.

#include "service/rate_limiter.hpp"

#include <gtest/gtest.h>

namespace nevoria::service {
namespace {

TEST(RateLimiter, AMinutesRequestsThenAWait) {
  RateLimiter limits;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(limits.take("players", "10.0.0.1", 20), std::nullopt) << i;
  const std::optional<int> wait = limits.take("players", "10.0.0.1", 20);
  ASSERT_TRUE(wait.has_value());
  EXPECT_GE(*wait, 1);
  EXPECT_LE(*wait, 3) << "one request comes back every 3 s";
  EXPECT_EQ(limits.take("players", "10.0.0.2", 20), std::nullopt) << "another address";
  EXPECT_EQ(limits.take("save-read", "10.0.0.1", 20), std::nullopt) << "another endpoint";
}

TEST(RateLimiter, WaitingTakesNothing) {
  RateLimiter limits;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(limits.wait("claims", "*", 1), std::nullopt);
  EXPECT_EQ(limits.take("claims", "*", 1), std::nullopt);
  EXPECT_GE(limits.wait("claims", "*", 1).value_or(0), 59);
}

TEST(RateLimiter, ManyKeysStayBounded) {
  RateLimiter limits;
  // Far more addresses than the table holds: the newest are still counted.
  for (int i = 0; i < static_cast<int>(RateLimiter::kShards * RateLimiter::kBucketsPerShard) * 2; ++i) {
    limits.take("players", std::to_string(i), 1);
  }
  EXPECT_EQ(limits.take("players", "fresh", 1), std::nullopt);
  EXPECT_TRUE(limits.take("players", "fresh", 1).has_value());
}

TEST(RateLimiter, UnlimitedForLoadTests) {
  RateLimiter limits;
  limits.setUnlimited(true);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(limits.take("players", "127.0.0.1", 1), std::nullopt);
}

}  // namespace
}  // namespace nevoria::service
