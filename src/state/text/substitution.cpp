/*
 * Searches and edits rich text while stepping over its literal stretches, and builds such
 * stretches and coloured spans. Replacing rests on the search, which jumps past each closed
 * stretch and gives up at one that never closes. Typed text is therefore to be wrapped before it
 * joins a text whose words are replaced.
 */
#include "state/text/substitution.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

constexpr std::string_view literal_start = "<noparse>";
constexpr std::string_view literal_end = "</noparse>";

}  // namespace

std::size_t find_word(std::string_view text, std::string_view word, std::size_t from) {
  while (true) {
    const std::size_t found = text.find(word, from);
    if (found == text.npos) return found;
    const std::size_t literal = text.substr(0, found).find(literal_start, from);
    if (literal == text.npos) return found;
    from = text.find(literal_end, literal);
    if (from == text.npos) return from;
    from += literal_end.size();
  }
}

void replace_word(std::string& text, std::string_view word, std::string_view replacement) {
  for (auto at = find_word(text, word); at != text.npos; at = find_word(text, word, at + replacement.size())) {
    text.replace(at, word.size(), replacement);
  }
}

std::string as_literal(std::string_view typed) {
  std::string wrapped(literal_start);
  // A closing tag that was typed is cut in two, so that it closes nothing.
  for (auto tag = typed.find(literal_end); tag != typed.npos; tag = typed.find(literal_end)) {
    // The cut falls after the tag's first character, so the "less than" sign ends one stretch and
    // "/noparse" with the rest opens the next.
    wrapped.append(typed.substr(0, tag + 1)).append(literal_end).append(literal_start);
    typed.remove_prefix(tag + 1);
  }
  return wrapped.append(typed).append(literal_end);
}

std::string coloured(std::string_view colour, std::string_view text) {
  return fmt::format("<color={}>{}</color>", colour, text);
}

}  // namespace orvanta
