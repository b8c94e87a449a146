/*
 * Turns written dates into a count of days or seconds from 1970-01-01 and back, and does most of
 * its arithmetic on that count. civilSeconds and fromCivilSeconds put the time of day on top of
 * daysFromCivil and civilFromDays. addDays and addSeconds go through seconds, so carries into the
 * next month or year need no code of their own, while addYears changes the year field directly.
 * The conversions do not check their fields; parseDateTime does so before it hands out a date.
 */
#include "runtime/services/calendar.hpp"

#include <cstdio>

namespace rt {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;
constexpr std::int64_t kDaysPerEra = 146097;  // 400 Gregorian years
constexpr std::int64_t kEpochShift = 719468;  // 0000-03-01 to 1970-01-01
constexpr std::size_t kDateLength = 10;       // "YYYY-MM-DD"
constexpr std::size_t kDateTimeLength = 19;   // "YYYY-MM-DD HH:MM:SS"

// Division rounded towards minus infinity, so times before 1970 fall on
// the day they belong to.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division drops the fraction towards zero, so -1 / 86400 gives 0; the step down makes it
  // day -1, which leaves 86399 seconds, or 23:59:59.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads `count` digits at `pos`; false when any of them is not a digit.
bool readDigits(const std::string& text, std::size_t pos, std::size_t count, int& out) {
  // There is no bounds check here: parseDateTime settles the length first. `out` is written only
  // when every digit was good.
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!isDigit(text[i])) return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && isLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool isValidDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// The year is counted from March, so the leap day is the last of its year;
// then whole 400-year eras, years within the era and days within the year.
std::int64_t daysFromCivil(int year, int month, int day) {
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;                             // [0, 399]
  const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;    // [0, 11]
  // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92 for
  // March to June.
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra - kEpochShift;
}

DateTime civilFromDays(std::int64_t days) {
  const std::int64_t z = days + kEpochShift;
  const std::int64_t era = floorDiv(z, kDaysPerEra);
  const std::int64_t dayOfEra = z - era * kDaysPerEra;  // [0, 146096]
  // Leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends the
  // fourth year: (1460 - 1) / 365 gives year 3, where a plain division would give 4.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverse of the month formula in daysFromCivil: day 30 gives 152 / 153 = 0, March, and day 31
  // gives 157 / 153 = 1, April.
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  t.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  // January and February close the March-based year, so their calendar year is one higher.
  t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = t.minute = t.second = 0;
  return t;
}

std::int64_t civilSeconds(const DateTime& t) {
  // Fields beyond their range simply carry: hour 24 counts as midnight of the next day.
  return daysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * kSecondsPerHour +
         t.minute * kSecondsPerMinute + t.second;
}

DateTime fromCivilSeconds(std::int64_t seconds) {
  const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
  const std::int64_t ofDay = seconds - days * kSecondsPerDay;
  DateTime t = civilFromDays(days);
  t.hour = static_cast<int>(ofDay / kSecondsPerHour);
  t.minute = static_cast<int>(ofDay % kSecondsPerHour / kSecondsPerMinute);
  t.second = static_cast<int>(ofDay % kSecondsPerMinute);
  return t;
}

DateTime addDays(const DateTime& t, std::int64_t days) {
  return fromCivilSeconds(civilSeconds(t) + days * kSecondsPerDay);
}

DateTime addSeconds(const DateTime& t, std::int64_t seconds) {
  return fromCivilSeconds(civilSeconds(t) + seconds);
}

DateTime addYears(const DateTime& t, int years) {
  DateTime out = t;
  out.year = t.year + years;
  // The lost day does not come back: 2024-02-29 plus four single years ends on 2028-02-28, but
  // plus four at once stays on the 29th.
  if (out.month == 2 && out.day == 29 && !isLeapYear(out.year)) out.day = 28;
  return out;
}

double spanDays(const DateTime& from, const DateTime& to) {
  // The subtraction is done in whole seconds; 36 hours then give exactly 1.5.
  return static_cast<double>(civilSeconds(to) - civilSeconds(from)) / static_cast<double>(kSecondsPerDay);
}

std::string formatDateTime(const DateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

bool parseDateTime(const std::string& text, DateTime& out) {
  // Only these two lengths pass, which keeps each fixed position read below inside the text.
  if (text.size() != kDateLength && text.size() != kDateTimeLength) return false;
  // Filled apart from `out`, so a failed parse leaves the caller's value untouched.
  DateTime t;
  if (!readDigits(text, 0, 4, t.year) || text[4] != '-' || !readDigits(text, 5, 2, t.month) ||
      text[7] != '-' || !readDigits(text, 8, 2, t.day) || !isValidDate(t.year, t.month, t.day)) {
    return false;
  }
  if (text.size() == kDateTimeLength) {
    if (text[10] != ' ' || !readDigits(text, 11, 2, t.hour) || text[13] != ':' ||
        !readDigits(text, 14, 2, t.minute) || text[16] != ':' || !readDigits(text, 17, 2, t.second)) {
      return false;
    }
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return false;
  } else {
    t.hour = t.minute = t.second = 0;
  }
  out = t;
  return true;
}

}  // namespace rt
