/*
 * Checks three kinds of time handling: FormatTime writes a CalendarTime through a pattern string,
 * SecondsOfDay counts seconds from midnight, and ElapsedSecondsOfDay measures the span between two
 * seconds-of-day counts, which FormatDuration then writes as "hh:mm". The patterns show that "m"
 * and "mm" mean the month in a date ("mm/dd/yy") and minutes next to an hour or seconds ("hh:mm",
 * "mm:ss"), and that "nn" also gives minutes. An AM/PM marker switches to a 12-hour clock and
 * keeps the marker's case.
 */
#include "numbers/calendar_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvorin::numbers {
namespace {

struct TimeCase {
  CalendarTime time;
  std::string pattern;
  std::string expected;
};

TEST(FormatTime, DatesAndTimesOfDay) {
  // The fields run year, month, day, hour, minute, second: morning writes as "3/07/25" and
  // "09:05:03", so 9 is the hour and 3 the second.
  const CalendarTime morning{2025, 3, 7, 9, 5, 3};
  const CalendarTime evening{2005, 11, 23, 13, 30, 0};
  // Single letters drop a leading zero but never cut a two-digit value (11 and 23 stay whole). On
  // the 12-hour clock hour 0 shows as 12 AM, hour 12 as 12 PM and hour 13 as 1 PM.
  const std::vector<TimeCase> cases = {
      {morning, "m/dd/yy", "3/07/25"}, {morning, "mm/dd/yy", "03/07/25"},
      {morning, "m/d/yy", "3/7/25"}, {morning, "mm/dd/yyyy", "03/07/2025"},
      {evening, "m/dd/yy", "11/23/05"}, {evening, "m/d/yy", "11/23/05"},
      {morning, "hh:mm", "09:05"}, {morning, "hh:mm:ss", "09:05:03"}, {morning, "h:m", "9:5"},
      {morning, "hh:nn", "09:05"}, {morning, "mm:ss", "05:03"}, {evening, "hh:mm", "13:30"},
      {morning, "h:mm AM/PM", "9:05 AM"}, {evening, "h:mm AM/PM", "1:30 PM"},
      {evening, "hh:mm am/pm", "01:30 pm"}, {CalendarTime{2025, 1, 1, 0, 15, 0}, "h:mm AM/PM", "12:15 AM"},
      {CalendarTime{2025, 1, 1, 12, 0, 0}, "h:mm AM/PM", "12:00 PM"},
      {morning, "m/dd/yy h:mm", "3/07/25 9:05"}, {morning, "(m/dd/yy)", "(3/07/25)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern + " -> " + c.expected);
    EXPECT_EQ(FormatTime(c.time, c.pattern), c.expected);
  }
}

TEST(SecondsOfDay, CountsFromMidnight) {
  EXPECT_EQ(SecondsOfDay(CalendarTime{2025, 3, 7, 0, 0, 0}), 0);
  // 9:05:03 is 32400 + 300 + 3 = 32703 seconds; the last second of the day is one short of
  // kSecondsPerDay.
  EXPECT_EQ(SecondsOfDay(CalendarTime{2025, 3, 7, 9, 5, 3}), 9 * 3600 + 5 * 60 + 3);
  EXPECT_EQ(SecondsOfDay(CalendarTime{2025, 3, 7, 23, 59, 59}), kSecondsPerDay - 1);
}

TEST(SessionLength, ElapsedTimeOfDayAsHoursAndMinutes) {
  struct Case {
    int from;
    int to;
    std::string expected;
  };
  // When the end is earlier than the start a day is added: from 60 to 0 is 0 - 60 + 86400 = 86340
  // seconds, shown as 23:59, with leftover seconds dropped.
  const std::vector<Case> cases = {
      {9 * 3600, 10 * 3600 + 5 * 60, "01:05"},         // one hour five minutes
      {9 * 3600, 10 * 3600 + 5 * 60 + 59, "01:05"},    // whole minutes only
      {9 * 3600, 9 * 3600, "00:00"},
      {23 * 3600 + 30 * 60, 45 * 60, "01:15"},         // past midnight: a day is added
      {60, 0, "23:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatDuration(ElapsedSecondsOfDay(c.from, c.to), "hh:mm"), c.expected);
  }
}

}  // namespace
}  // namespace kelvorin::numbers
