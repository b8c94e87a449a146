#pragma once
// Local civil dates and times, and the calendar arithmetic the game needs.
// Spans are taken on the calendar as written (days from the civil date plus
// the time of day), so a daylight-saving change never adds or loses a day.

#include <cstdint>
#include <string>

namespace rt {

struct DateTime {
  int year = 2026;
  int month = 12;  // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Days since 1970-01-01 of a proleptic Gregorian civil date.
std::int64_t daysFromCivil(int year, int month, int day);
/// The civil date of a day count since 1970-01-01.
DateTime civilFromDays(std::int64_t days);

/// Seconds since 1970-01-01 00:00:00 of the civil date and time as written.
std::int64_t civilSeconds(const DateTime& t);
DateTime fromCivilSeconds(std::int64_t seconds);

DateTime addDays(const DateTime& t, std::int64_t days);
DateTime addSeconds(const DateTime& t, std::int64_t seconds);
/// Same month, day and time N years on; 29 February falls back to the 28th.
DateTime addYears(const DateTime& t, int years);
/// The span from `from` to `to` in days, fractions included (negative when
/// `to` lies before `from`).
double spanDays(const DateTime& from, const DateTime& to);

/// "YYYY-MM-DD HH:MM:SS".
std::string formatDateTime(const DateTime& t);
/// Reads "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD"); false on anything else.
bool parseDateTime(const std::string& text, DateTime& out);
bool isValidDate(int year, int month, int day);
bool isLeapYear(int year);
/// Days in a month of a year (0 for a month outside 1..12).
int daysInMonth(int year, int month);

}  // namespace rt
