/*
 * Checks that the system clock gives a plausible local time and that the fake one moves just when
 * told.
 */
#include "runtime/services/clock.hpp"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(SystemClock, GivesAValidLocalDateAndTime) {
  const DateTime t = SystemClock().now();
  EXPECT_TRUE(isValidDate(t.year, t.month, t.day));
  EXPECT_GE(t.year, 2020);
  EXPECT_GE(t.hour, 0);
  EXPECT_LE(t.hour, 23);
  EXPECT_GE(t.minute, 0);
  EXPECT_LE(t.minute, 59);
  EXPECT_GE(t.second, 0);
  EXPECT_LE(t.second, 59);
}

TEST(FakeClock, StandsStillUntilSetOrAdvanced) {
  FakeClock clock;
  const DateTime start = clock.now();
  EXPECT_EQ(clock.now(), start);
  clock.set({2026, 12, 24, 23, 59, 0});
  // 60 of the 90 seconds reach midnight, and the other 30 remain on Christmas Day.
  clock.advanceSeconds(90);
  EXPECT_EQ(clock.now(), (DateTime{2026, 12, 25, 0, 0, 30}));
}

}  // namespace
}  // namespace rt
