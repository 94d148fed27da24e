/*
 * Converts between moments in microseconds, calendar fields and ISO text. Writing splits the
 * moment with to_civil and adds any fraction of a second. Reading checks the shape first, then
 * takes numbers at fixed offsets and leaves their ranges to to_date_time.
 */
#include "platform/device/date_time.h"

#include <algorithm>

#include <fmt/core.h>

namespace orvanta {
namespace {

// A 0 stands for any digit, every other character for itself.
constexpr std::string_view iso_shape = "0000-00-00T00:00:00";

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool has_iso_shape(std::string_view text) {
  // A text shorter than the shape differs from it in length, and so fails.
  return std::ranges::equal(text.substr(0, iso_shape.size()), iso_shape,
                            [](char c, char wanted) { return wanted == '0' ? is_digit(c) : c == wanted; });
}

int number_in(std::string_view digits) {
  int value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

// Reads "" or a point followed by decimals.
std::optional<time_span> parse_fraction(std::string_view text) {
  if (text.empty()) return time_span::zero();
  const std::string_view decimals = text.substr(1);
  if (text.front() != '.' || decimals.empty() || !std::ranges::all_of(decimals, is_digit)) return std::nullopt;
  // Pads or cuts to six decimals, which count microseconds: "5" becomes 500000, and "1234567"
  // becomes 123456.
  return time_span(number_in(fmt::format("{:0<6.6}", decimals)));
}

}  // namespace

civil_time to_civil(date_time moment) {
  using namespace std::chrono;
  // Rounds down rather than towards zero, so the time of day is never negative: one microsecond
  // before 1970 falls on 31 December 1969, at 23:59:59.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(floor<seconds>(moment - midnight));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

std::string to_iso_text(date_time moment) {
  const civil_time c = to_civil(moment);
  const time_span fraction = moment - std::chrono::floor<std::chrono::seconds>(moment);
  const std::string decimals = fraction == time_span::zero() ? "" : fmt::format(".{:06}", fraction.count());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", c.year, c.month, c.day, c.hour, c.minute, c.second,
                     decimals);
}

std::optional<date_time> parse_iso_text(std::string_view text) {
  if (text.ends_with('Z')) text.remove_suffix(1);
  // Has to come before the fields are read, because number_in takes every character for a digit
  // and the offsets need the full length.
  if (!has_iso_shape(text)) return std::nullopt;
  const auto field = [text](std::size_t at, std::size_t width) { return number_in(text.substr(at, width)); };
  const auto whole = to_date_time({field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)});
  const auto fraction = parse_fraction(text.substr(iso_shape.size()));
  // A date such as 30 February has the right shape and is refused only here.
  if (!whole || !fraction) return std::nullopt;
  return *whole + *fraction;
}

}  // namespace orvanta
