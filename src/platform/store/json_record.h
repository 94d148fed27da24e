// Writes and reads plain records as JSON. A record lists its fields once, in their stored order:
//
//   struct chest {
//     int gold = 0;
//     std::array<item_type, 3> item{};
//
//     static void fields(auto& self, auto&& visit) {
//       visit("gold", self.gold);
//       visit("item", self.item);
//     }
//   };
//
// A field is a bool, int, float, std::string, date_time (as ISO text), enumeration (as its integer), another record,
// or a std::array or std::vector of these.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/store/json_reader.h"
#include "platform/store/json_writer.h"

namespace orvanta {

namespace json_detail {

struct any_visitor {
  void operator()(std::string_view, auto&) const {}
};

template <class T>
concept record = requires(T& value) {
  T::fields(value, any_visitor{});
};

template <class T>
concept list = !record<T> && !std::is_convertible_v<T, std::string_view> && requires(T & value) {
  value.size();
  value.data();
};

template <class T, class Found>
bool assign(T& target, const std::optional<Found>& found) {
  if (found) target = static_cast<T>(*found);
  return found.has_value();
}

}  // namespace json_detail

template <class T>
void write_json(json_writer& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.boolean(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    out.number(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    out.string(value);
  } else if constexpr (std::is_same_v<T, date_time>) {
    out.string(to_iso_text(value));
  } else if constexpr (json_detail::record<T>) {
    out.begin_object();
    T::fields(value, [&out](std::string_view name, const auto& field) { write_json(out.key(name), field); });
    out.end_object();
  } else {
    out.begin_array();
    for (const auto& element : value) write_json(out, element);
    out.end_array();
  }
}

// Reads over what `target` holds: members that are missing or null keep their values, as do the entries past the end
// of a short array; unknown members and surplus entries are ignored. Answers false when any value has the wrong type;
// the others are still read. Whether an enumeration's integer names a member is the caller's to check.
template <class T>
[[nodiscard]] bool read_json(json_value in, T& target) {
  if constexpr (std::is_same_v<T, bool>) {
    return json_detail::assign(target, in.as_bool());
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    return json_detail::assign(target, in.as_int());
  } else if constexpr (std::is_same_v<T, float>) {
    return json_detail::assign(target, in.as_float());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return json_detail::assign(target, in.as_string());
  } else if constexpr (std::is_same_v<T, date_time>) {
    return json_detail::assign(target, parse_iso_text(in.as_string().value_or("")));
  } else if constexpr (json_detail::record<T>) {
    bool sound = in.is_object();
    T::fields(target, [&](std::string_view name, auto& field) {
      const json_value member = in[name];
      if (member.exists() && !member.is_null()) sound &= read_json(member, field);
    });
    return sound;
  } else {
    if (!in.is_array()) return false;
    if constexpr (requires { target.resize(0); }) target.resize(in.size());
    bool sound = true;
    const std::size_t count = std::min(in.size(), target.size());
    for (std::size_t i = 0; i < count; ++i) sound &= read_json(in[i], target.data()[i]);
    return sound;
  }
}

// Names an entry, or a run of entries, of an array: "hint_have[3]", "area[196-199]".
inline std::string entry_name(std::string_view array, std::size_t first, std::size_t last) {
  std::string name = std::string(array) + "[" + std::to_string(first);
  if (last != first) name += "-" + std::to_string(last);
  return name + "]";
}

// As `read_json` for a record, but a value of the wrong type loses only itself: each field is read on its own, and a
// field that is an array entry by entry. Such a value keeps what `target` held, and its place is added to `faults`
// ("health", "hint_have[3]"), as are the entries past the end of an array, whose length stays as it is
// ("hint_have[80-81]"). False when `in` is no object; then nothing is read.
template <class T>
[[nodiscard]] bool read_json_by_field(json_value in, T& target, std::vector<std::string>& faults) {
  if (!in.is_object()) return false;
  T::fields(target, [&](std::string_view name, auto& field) {
    const json_value member = in[name];
    if (!member.exists() || member.is_null()) return;
    using field_type = std::remove_cvref_t<decltype(field)>;
    if constexpr (json_detail::list<field_type>) {
      if (!member.is_array()) {
        faults.emplace_back(name);
        return;
      }
      for (std::size_t i = 0; i < std::min(member.size(), field.size()); ++i) {
        auto entry = field[i];
        if (read_json(member[i], entry)) {
          field[i] = std::move(entry);
        } else {
          faults.push_back(entry_name(name, i, i));
        }
      }
      if (member.size() > field.size()) faults.push_back(entry_name(name, field.size(), member.size() - 1));
    } else {
      field_type value = field;
      if (read_json(member, value)) {
        field = std::move(value);
      } else {
        faults.emplace_back(name);
      }
    }
  });
  return true;
}

template <class T>
std::string to_json(const T& value) {
  json_writer out;
  write_json(out, value);
  return out.take();
}

// As `read_json`; false too when the text is not JSON.
template <class T>
[[nodiscard]] bool from_json(std::string_view text, T& target) {
  const json_document document(text);
  return read_json(document.root(), target);
}

}  // namespace orvanta
