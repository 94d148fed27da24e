// Rich text: UTF-8 with nested <color=#RRGGBB> and <size=N> tags, and <noparse> around what must be shown as it is.
// Anything else in angle brackets is ordinary text, a stray closing tag is dropped, and a byte that is not UTF-8
// becomes U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/colour.h"

namespace orvanta {

inline constexpr std::string_view no_break_space = "\u00A0";

struct styled_character {
  char32_t code = 0;
  std::optional<colour> tint;
  std::optional<float> size;
};

std::vector<styled_character> parse_markup(std::string_view markup);

// The characters that are shown, line breaks included.
std::string strip_markup(std::string_view markup);

// Markup that shows `plain` exactly.
std::string escape_markup(std::string_view plain);

std::u32string decode_utf8(std::string_view bytes);
std::string encode_utf8(std::u32string_view characters);
int count_characters(std::string_view bytes);

}  // namespace orvanta
