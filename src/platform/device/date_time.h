// Moments and spans of time, their calendar form and their ISO 8601 text. No time zone is ever applied.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

using time_span = std::chrono::microseconds;
using date_time = std::chrono::sys_time<time_span>;

struct civil_time {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const civil_time&) const = default;
};

// Nothing for a date or time of day that does not exist, or a year outside 1..9999.
constexpr std::optional<date_time> to_date_time(const civil_time& c) {
  using namespace std::chrono;
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(c.year, 1, 9999) || !within(c.month, 1, 12) || !within(c.day, 1, 31)) return std::nullopt;
  if (!within(c.hour, 0, 23) || !within(c.minute, 0, 59) || !within(c.second, 0, 59)) return std::nullopt;
  const year_month_day date = year(c.year) / c.month / c.day;
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(c.hour) + minutes(c.minute) + seconds(c.second);
}

civil_time to_civil(date_time moment);

// "2026-01-01T00:30:00Z", with six decimals when the moment is not a whole second.
std::string to_iso_text(date_time moment);

// Reads what `to_iso_text` writes. The decimals may be any number and the "Z" may be left out.
std::optional<date_time> parse_iso_text(std::string_view text);

}  // namespace orvanta
