/*
 * Checks date arithmetic that rests on a day number counted from 1970-01-01. Dates are turned into
 * day numbers and back, and the tests for spans, added seconds, days and years, and text build on
 * that same date and time value. DateTime is plain civil time without a zone, so a day has 24
 * hours throughout. Fixed tables cover the awkward dates, and a long walk covers the days between
 * them.
 */
#include "runtime/services/calendar.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rt {
namespace {

struct CivilDay {
  int year, month, day;
  std::int64_t days;
};

// Day numbers from an independent proleptic Gregorian reference.
TEST(Calendar, DaysFromCivilMatchesKnownDates) {
  // For example 2000-03-01: 30 * 365 = 10950 days, plus 7 leap days from 1972 to 1996, plus 31 +
  // 29 for January and February, makes 11017.
  const std::vector<CivilDay> cases = {
      {1970, 1, 1, 0},         {1969, 12, 31, -1},    {2000, 3, 1, 11017},
      {2020, 2, 29, 18321},    {1600, 1, 1, -135140}, {1, 1, 1, -719162},
      {9999, 12, 31, 2932896}, {2026, 12, 25, 20812}, {1900, 3, 1, -25508},
  };
  for (const CivilDay& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(daysFromCivil(c.year, c.month, c.day), c.days);
    const DateTime t = civilFromDays(c.days);
    EXPECT_EQ(t, (DateTime{c.year, c.month, c.day, 0, 0, 0}));
  }
}

// Walks day by day over several 400-year eras either side of 1970: each day
// number gives a valid date that is the day after the one before.
TEST(Calendar, ConsecutiveDayNumbersAreConsecutiveDates) {
  // 800000 days are about 2190 years, so the walk runs from before year 0 to past year 4100, and
  // isValidDate has to accept the years below 1 as well.
  constexpr std::int64_t kFirst = -800000;
  constexpr std::int64_t kLast = 800000;
  // One day before the walk, so that the first step already has a neighbour to compare with.
  DateTime previous = civilFromDays(kFirst - 1);
  for (std::int64_t d = kFirst; d <= kLast; ++d) {
    const DateTime t = civilFromDays(d);
    // ASSERT ends the walk at the first bad day; EXPECT could report the same break over a million
    // times.
    ASSERT_TRUE(isValidDate(t.year, t.month, t.day)) << d;
    ASSERT_EQ(daysFromCivil(t.year, t.month, t.day), d);
    const bool nextDay = t.year == previous.year && t.month == previous.month && t.day == previous.day + 1;
    // The first of a month must follow the last day of the month before; for 1 January that means
    // December of the previous year.
    const bool nextMonth = t.day == 1 && previous.day == daysInMonth(previous.year, previous.month) &&
                           ((t.year == previous.year && t.month == previous.month + 1) ||
                            (t.year == previous.year + 1 && t.month == 1 && previous.month == 12));
    ASSERT_TRUE(nextDay || nextMonth) << formatDateTime(previous) << " then " << formatDateTime(t);
    previous = t;
  }
}

TEST(Calendar, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_TRUE(isLeapYear(2024));
  // 1900 divides by 100 but not by 400, so it has no leap day, unlike 2000.
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_FALSE(isLeapYear(2026));
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(2100, 2), 28);
  EXPECT_EQ(daysInMonth(2026, 4), 30);
  EXPECT_EQ(daysInMonth(2026, 12), 31);
  // A month that does not exist has length 0.
  EXPECT_EQ(daysInMonth(2026, 13), 0);
  EXPECT_FALSE(isValidDate(2026, 2, 29));
  EXPECT_FALSE(isValidDate(2026, 0, 1));
  EXPECT_FALSE(isValidDate(2026, 6, 31));
  EXPECT_TRUE(isValidDate(2028, 2, 29));
}

struct Span {
  DateTime from, to;
  double days;
};

TEST(Calendar, SpanDaysCountsCivilDaysAndTimeOfDay) {
  // Whole days plus the difference in time of day. From 23:00 to 01:00 across the year end that is
  // 1 + (3600 - 82800) / 86400 = 2 / 24.
  const std::vector<Span> cases = {
      {{2026, 1, 31, 12, 0, 0}, {2026, 2, 1, 12, 0, 0}, 1.0},       // month end
      {{2025, 12, 31, 23, 0, 0}, {2026, 1, 1, 1, 0, 0}, 2.0 / 24},  // year end, within two hours
      {{2020, 2, 28, 0, 0, 0}, {2020, 3, 1, 0, 0, 0}, 2.0},         // leap day counted
      {{2021, 2, 28, 0, 0, 0}, {2021, 3, 1, 0, 0, 0}, 1.0},
      {{1900, 2, 28, 0, 0, 0}, {1900, 3, 1, 0, 0, 0}, 1.0},  // century without a leap day
      {{2000, 2, 28, 0, 0, 0}, {2000, 3, 1, 0, 0, 0}, 2.0},
      {{2019, 12, 25, 0, 0, 0}, {2020, 12, 25, 0, 0, 0}, 366.0},
      {{2026, 3, 28, 12, 0, 0}, {2026, 3, 29, 12, 0, 0}, 1.0},  // a clock-change weekend
      {{2026, 10, 25, 0, 0, 0}, {2026, 10, 26, 0, 0, 0}, 1.0},
      {{2026, 12, 25, 0, 0, 0}, {2026, 12, 24, 18, 0, 0}, -0.25},  // backwards
      {{2026, 12, 25, 10, 0, 30}, {2026, 12, 25, 10, 0, 30}, 0.0},
  };
  for (const Span& c : cases) {
    SCOPED_TRACE(formatDateTime(c.from) + " to " + formatDateTime(c.to));
    // Allows a few units in the last place, as 2.0 / 24 has no exact binary form.
    EXPECT_DOUBLE_EQ(spanDays(c.from, c.to), c.days);
  }
}

// Christmas Eve at midnight to Christmas morning is more than a day and
// less than two: the game's "one day passed" checks lean on this.
TEST(Calendar, ChristmasEveToChristmasMorningIsBetweenOneAndTwoDays) {
  // One day plus 10 / 24, about 1.42.
  const double span = spanDays({2020, 12, 24, 0, 0, 0}, {2020, 12, 25, 10, 0, 0});
  EXPECT_GT(span, 1.0);
  EXPECT_LT(span, 2.0);
}

TEST(Calendar, AddingCarriesAcrossDaysMonthsAndYears) {
  EXPECT_EQ(addSeconds({2026, 12, 31, 23, 59, 59}, 1), (DateTime{2027, 1, 1, 0, 0, 0}));
  EXPECT_EQ(addSeconds({2026, 1, 1, 0, 0, 0}, -1), (DateTime{2025, 12, 31, 23, 59, 59}));
  // Second -1 belongs to day -1 at 23:59:59; a division that rounds towards zero would put it on
  // day 0 with a negative time.
  EXPECT_EQ(addSeconds({1970, 1, 1, 0, 0, 0}, -1), (DateTime{1969, 12, 31, 23, 59, 59}));
  EXPECT_EQ(addDays({2024, 2, 28, 8, 30, 0}, 1), (DateTime{2024, 2, 29, 8, 30, 0}));
  EXPECT_EQ(addDays({2026, 12, 24, 20, 0, 0}, 8), (DateTime{2027, 1, 1, 20, 0, 0}));
  EXPECT_EQ(addDays({2026, 3, 1, 0, 0, 0}, -1), (DateTime{2026, 2, 28, 0, 0, 0}));
  const DateTime t{2026, 12, 25, 7, 8, 9};
  EXPECT_EQ(fromCivilSeconds(civilSeconds(t)), t);
}

TEST(Calendar, AddYearsFallsBackFromTheLeapDay) {
  EXPECT_EQ(addYears({2024, 2, 29, 10, 0, 0}, 1), (DateTime{2025, 2, 28, 10, 0, 0}));
  EXPECT_EQ(addYears({2024, 2, 29, 10, 0, 0}, 4), (DateTime{2028, 2, 29, 10, 0, 0}));
  EXPECT_EQ(addYears({2024, 2, 29, 10, 0, 0}, -4), (DateTime{2020, 2, 29, 10, 0, 0}));
  // 2024 + 76 is 2100, a century without a leap day, so the 29th falls back to the 28th.
  EXPECT_EQ(addYears({2024, 2, 29, 10, 0, 0}, 76), (DateTime{2100, 2, 28, 10, 0, 0}));
  EXPECT_EQ(addYears({2026, 12, 31, 23, 59, 59}, 1), (DateTime{2027, 12, 31, 23, 59, 59}));
}

TEST(Calendar, FormatAndParseRoundTrip) {
  // A year below 1000 shows that the text is padded to four digits and still reads back.
  const DateTime t{987, 1, 2, 3, 4, 5};
  EXPECT_EQ(formatDateTime(t), "0987-01-02 03:04:05");
  DateTime back;
  ASSERT_TRUE(parseDateTime(formatDateTime(t), back));
  EXPECT_EQ(back, t);

  // A date alone means midnight. The variable still holds the time from above, so a parser that
  // skipped those fields would be caught.
  ASSERT_TRUE(parseDateTime("2026-12-25", back));
  EXPECT_EQ(back, (DateTime{2026, 12, 25, 0, 0, 0}));
}

TEST(Calendar, ParseRejectsAnythingElseAndLeavesTheResultAlone) {
  // The last entry has an explicit length to keep its NUL; code that stopped at the NUL would see
  // a valid date.
  const std::vector<std::string> bad = {
      "",
      "2026-12-25 10:00",
      "2026-12-25T10:00:00",
      "2026-12-25 10:00:00 ",
      " 2026-12-25",
      "2026-1-25",
      "2026-13-01",
      "2026-00-10",
      "2026-02-29",
      "2026-12-32",
      "2026-12-25 24:00:00",
      "2026-12-25 23:60:00",
      "2026-12-25 23:59:60",
      "2026/12/25",
      "+026-12-25",
      "2026-12-25 1a:00:00",
      std::string("2026-12-25\0", 11),
  };
  // Every field differs from zero and from its neighbours, so a partly written result shows.
  const DateTime untouched{2001, 2, 3, 4, 5, 6};
  for (const std::string& text : bad) {
    SCOPED_TRACE("'" + text + "'");
    DateTime out = untouched;
    EXPECT_FALSE(parseDateTime(text, out));
    EXPECT_EQ(out, untouched);
  }
}

}  // namespace
}  // namespace rt
