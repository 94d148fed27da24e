// Replacing words in rich text. What stands between <noparse> and </noparse> was typed by the player and is never
// touched, however often a text passes through.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

// The next `word` at or after `from`, which must itself lie outside any literal stretch; npos when there is none.
std::size_t find_word(std::string_view text, std::string_view word, std::size_t from = 0);

inline bool contains_word(std::string_view text, std::string_view word) {
  return find_word(text, word) != text.npos;
}

// Replaces every occurrence, without looking into the replacements.
void replace_word(std::string& text, std::string_view word, std::string_view replacement);

// The whole text as a literal stretch, safe from markup and from replacement alike.
std::string as_literal(std::string_view typed);

// "<color=…>" text "</color>"; the colour is a code or one of the tables' colour words.
std::string coloured(std::string_view colour, std::string_view text);

}  // namespace orvanta
