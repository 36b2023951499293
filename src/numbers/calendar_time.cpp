/*
 * Writes a CalendarTime through a letter pattern and works with seconds since midnight. TimeWriter
 * walks the pattern once from left to right; each step writes an am/pm marker, a run of one token
 * letter as a number, or one literal character. Whether the pattern holds a marker is decided
 * once, up front, and it turns every hour token to the twelve-hour clock. FormatDuration reuses
 * the same writer by placing a span in the hour, minute and second fields.
 */
#include "numbers/calendar_time.h"

#include <cctype>

namespace kelvorin::numbers {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}

bool HasMarker(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (StartsWithNoCase(pattern.substr(i), "am/pm")) return true;
  }
  return false;
}

std::string Number(int value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// The next token letter after `from`, to tell minutes ("mm:ss") from months.
char NextTokenLetter(std::string_view pattern, std::size_t from) {
  for (std::size_t i = from; i < pattern.size(); ++i) {
    const char c = Lower(pattern[i]);
    if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 'n' || c == 's') return c;
  }
  return '\0';
}

class TimeWriter {
 public:
  TimeWriter(const CalendarTime& time, std::string_view pattern)
      : time_(time), pattern_(pattern), twelveHour_(HasMarker(pattern)) {}

  std::string Write() {
    while (pos_ < pattern_.size()) WriteNext();
    return out_;
  }

 private:
  void WriteNext() {
    if (StartsWithNoCase(pattern_.substr(pos_), "am/pm")) {
      const bool upper = pattern_[pos_] == 'A';
      out_ += time_.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
      pos_ += 5;
      return;
    }
    const char letter = Lower(pattern_[pos_]);
    std::size_t run = 1;
    while (pos_ + run < pattern_.size() && Lower(pattern_[pos_ + run]) == letter) ++run;
    if (letter == 'y') return WriteYear(run);
    if (letter == 'm' || letter == 'd' || letter == 'h' || letter == 'n' || letter == 's') {
      return WriteField(letter, run >= 2 ? 2 : 1);
    }
    out_ += pattern_[pos_++];
  }

  void WriteYear(std::size_t run) {
    if (run >= 4) {
      out_ += Number(time_.year, 4);
      pos_ += 4;
    } else if (run >= 2) {
      out_ += Number(time_.year % 100, 2);
      pos_ += 2;
    } else {
      out_ += pattern_[pos_++];
    }
  }

  void WriteField(char letter, std::size_t width) {
    // An "m" is minutes when the last field written was an hour (literals between do not reset
    // that) or when the next token letter is "s": "hh:mm" and "mm:ss" give minutes, while
    // "dd/mm/yy" gives the month.
    const bool minute = letter == 'n' || (letter == 'm' && (afterHour_ || NextTokenLetter(pattern_, pos_ + width) == 's'));
    out_ += Number(FieldValue(minute ? 'n' : letter), width);
    afterHour_ = letter == 'h';
    pos_ += width;
  }

  int FieldValue(char letter) const {
    switch (letter) {
      case 'm': return time_.month;
      case 'd': return time_.day;
      // (hour + 11) % 12 + 1 maps 0 to 12, 12 to 12 and 13 to 1.
      case 'h': return twelveHour_ ? (time_.hour + 11) % 12 + 1 : time_.hour;
      case 'n': return time_.minute;
      default: return time_.second;
    }
  }

  const CalendarTime& time_;
  std::string_view pattern_;
  bool twelveHour_;
  bool afterHour_ = false;
  std::size_t pos_ = 0;
  std::string out_;
};

}  // namespace

std::string FormatTime(const CalendarTime& time, std::string_view pattern) {
  return TimeWriter(time, pattern).Write();
}

int SecondsOfDay(const CalendarTime& time) { return (time.hour * 60 + time.minute) * 60 + time.second; }

int ElapsedSecondsOfDay(int fromSecondOfDay, int toSecondOfDay) {
  const int elapsed = toSecondOfDay - fromSecondOfDay;
  // A negative difference means midnight passed: from 86000 to 400 gives -85600 + 86400 = 800.
  return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

std::string FormatDuration(int seconds, std::string_view pattern) {
  // The double modulo also brings negative spans into 0..86399: -60 becomes 86340, which is
  // 23:59:00.
  const int ofDay = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  CalendarTime span;
  span.hour = ofDay / 3600;
  span.minute = ofDay / 60 % 60;
  span.second = ofDay % 60;
  return FormatTime(span, pattern);
}

}  // namespace kelvorin::numbers
