/*
 * Checks that event fields read as text or as numbers, with an empty string or the caller's
 * fallback where nothing usable is found.
 */
#include "runtime/services/service_event.hpp"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(ServiceEvent, FieldsReadAsTextAndNumbers) {
  const ServiceEvent e{
      ServiceEvent::Source::Notifications,
      {{"status", "1"}, {"amount", " 25 "}, {"rate", "0.5"}, {"error", "no fill"}, {"big", "1e400"}}};
  EXPECT_EQ(e.get("error"), "no fill");
  EXPECT_EQ(e.get("missing"), "");
  EXPECT_EQ(e.number("status"), 1);
  EXPECT_EQ(e.number("amount"), 25);
  EXPECT_EQ(e.number("rate"), 0.5);
  EXPECT_EQ(e.number("error", -1), -1);
  // 1e400 is beyond the range of a double, so the fallback is returned, not infinity.
  EXPECT_EQ(e.number("big", -1), -1);
  EXPECT_EQ(e.number("missing", 7), 7);
  EXPECT_EQ(e.number("missing"), 0);
}

}  // namespace
}  // namespace rt
