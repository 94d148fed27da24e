// Enumerations that are listed once and know their members' names and count, and arrays indexed by them.
//
//   ORVANTA_ENUM(weather, SUN, RAIN);            // at namespace scope; values 0, 1, …
//   ORVANTA_ENUM_FROM(side, -1, NONE, LEFT);     // values -1, 0, …
//   enum_name(weather::RAIN) == "RAIN";  parse_enum<weather>("SUN");  for (weather w : enum_values<weather>) …
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#define ORVANTA_ENUM_FROM(type, first_value, first, ...)                \
  enum class type : std::int32_t { first = first_value, __VA_ARGS__ };  \
  [[maybe_unused]] constexpr ::orvanta::enum_listing listing_of(type) { \
    return {first_value, #first ", " #__VA_ARGS__};                     \
  }                                                                     \
  static_assert(true)

#define ORVANTA_ENUM(type, ...) ORVANTA_ENUM_FROM(type, 0, __VA_ARGS__)

namespace orvanta {

struct enum_listing {
  int first_value;
  const char* members;  // "A, B, C"

  constexpr std::size_t count() const {
    std::size_t commas = 0;
    for (const char* c = members; *c != '\0'; ++c) commas += *c == ',';
    return commas + 1;
  }
};

template <class E>
concept listed_enum = requires(E value) {
  listing_of(value);
};

template <listed_enum E>
inline constexpr int enum_count = static_cast<int>(listing_of(E{}).count());

template <listed_enum E>
constexpr int to_int(E value) {
  return static_cast<int>(value);
}

// The member's position in the list, from 0.
template <listed_enum E>
constexpr int enum_index(E value) {
  return to_int(value) - listing_of(value).first_value;
}

// False for a number that was cast to E but names no member.
template <listed_enum E>
constexpr bool is_member(E value) {
  constexpr int first = listing_of(E{}).first_value;
  return to_int(value) >= first && to_int(value) < first + enum_count<E>;
}

// Whether the value lies in first..last, both included.
template <listed_enum E>
constexpr bool is_between(E value, E first, E last) {
  return first <= value && value <= last;
}

// The member that stands `steps` places after `value`.
template <listed_enum E>
constexpr E enum_after(E value, int steps) {
  return static_cast<E>(to_int(value) + steps);
}

template <listed_enum E>
inline constexpr auto enum_values = [] {
  std::array<E, enum_count<E>> values{};
  int next = listing_of(E{}).first_value;
  for (E& value : values) value = static_cast<E>(next++);
  return values;
}();

template <listed_enum E>
inline constexpr auto enum_names = [] {
  std::array<std::string_view, enum_count<E>> names{};
  const char* c = listing_of(E{}).members;
  for (std::string_view& name : names) {
    while (*c == ',' || *c == ' ') ++c;
    const char* start = c;
    while (*c != ',' && *c != ' ' && *c != '\0') ++c;
    name = {start, static_cast<std::size_t>(c - start)};
  }
  return names;
}();

// Empty for a value that is no member.
template <listed_enum E>
constexpr std::string_view enum_name(E value) {
  return is_member(value) ? enum_names<E>[enum_index(value)] : std::string_view{};
}

// Accepts exactly a member's name, case as written.
template <listed_enum E>
constexpr std::optional<E> parse_enum(std::string_view name) {
  for (int i = 0; i < enum_count<E>; ++i) {
    if (enum_names<E>[i] == name) return enum_values<E>[i];
  }
  return std::nullopt;
}

// One T for each member of E, indexed by the member or by its position.
template <listed_enum E, class T>
struct enum_array : std::array<T, enum_count<E>> {
  using std::array<T, enum_count<E>>::operator[];

  constexpr T& operator[](E member) { return (*this)[enum_index(member)]; }
  constexpr const T& operator[](E member) const { return (*this)[enum_index(member)]; }
};

}  // namespace orvanta
