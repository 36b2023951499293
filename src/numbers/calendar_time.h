#pragma once

#include <string>
#include <string_view>

namespace kelvorin::numbers {

// A date and time of day as the platform's clock gives it.
struct CalendarTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
};

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Writes a date and time through a pattern. Tokens (letters in either case):
//   "yyyy" four-digit year, "yy" two-digit year,
//   "m"/"mm" month (minute when it follows an hour token or comes before
//   a seconds token), "d"/"dd" day, "h"/"hh" hour, "n"/"nn" minute,
//   "s"/"ss" second (the doubled forms with a leading zero),
//   "AM/PM" or "am/pm": twelve-hour clock with the marker in that case.
// Everything else is copied as it stands ("/", ":", blanks).
std::string FormatTime(const CalendarTime& time, std::string_view pattern);

// Seconds since midnight of the time of day.
int SecondsOfDay(const CalendarTime& time);

// Seconds from one time of day to a later one; when `to` is earlier than
// `from` the span passed midnight and a day is added.
int ElapsedSecondsOfDay(int fromSecondOfDay, int toSecondOfDay);

// A span of seconds written through a time pattern ("hh:mm" gives the
// hours and whole minutes, 3959 s -> "01:05"). Spans are taken modulo a
// day, as a time of day would be.
std::string FormatDuration(int seconds, std::string_view pattern);

}  // namespace kelvorin::numbers
