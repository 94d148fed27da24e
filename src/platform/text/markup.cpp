/*
 * Turns markup into a flat list of characters, each with the tint and size in force where it
 * stands, and converts between UTF-8 and code points. The parser keeps one stack per kind of tag,
 * whose top is what applies now. Stripping runs the same parser, so its text matches what is
 * shown.
 */
#include "platform/text/markup.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace orvanta {
namespace {

constexpr float largest_size = 512;

class markup_parser {
 public:
  std::vector<styled_character> parse(std::u32string_view source) {
    std::vector<styled_character> shown;
    while (!source.empty()) {
      const auto close = source.front() == '<' ? source.find('>') : source.npos;
      // When this is no tag, the bracket alone is shown and the search goes on behind it: in "1 <
      // 2 <size=30>" the first try reads " 2 <size=30" and fails, and the size tag is still found.
      if (close != source.npos && take_tag(encode_utf8(source.substr(1, close - 1)))) {
        source.remove_prefix(close + 1);
        continue;
      }
      // Dropping carriage returns leaves a single line break of each CR LF pair.
      if (source.front() != '\r') shown.push_back({source.front(), tints_.back(), sizes_.back()});
      source.remove_prefix(1);
    }
    return shown;
  }

 private:
  bool take_tag(std::string_view tag) {
    // Within a literal stretch nothing but its closing tag counts, not even another opening one.
    if (tag == (literal_ ? "/noparse" : "noparse")) {
      literal_ = !literal_;
      return true;
    }
    return !literal_ && (take(tag, "color", tints_, colour::parse) || take(tag, "size", sizes_, parse_size));
  }

  // A tag whose value cannot be read still nests; it just changes nothing.
  template <class T>
  static bool take(std::string_view tag, std::string_view name, std::vector<std::optional<T>>& nest,
                   std::optional<T> (*read)(std::string_view)) {
    if (tag.starts_with('/') && tag.substr(1) == name) {
      // The bottom entry stays, so the stack has a top to read even after surplus closing tags.
      if (nest.size() > 1) nest.pop_back();
      return true;
    }
    if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
    const std::optional<T> value = read(tag.substr(name.size() + 1));
    nest.push_back(value ? value : nest.back());
    return true;
  }

  static std::optional<float> parse_size(std::string_view digits) {
    float size = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // Text that is no number leaves 0 and so gives nothing, as do negative sizes; "900" is held to
    // 512, and "12px" reads as 12.
    return size > 0 ? std::optional(std::min(size, largest_size)) : std::nullopt;
  }

  // Each stack starts with an empty value, which leaves the choice to whoever draws the text.
  std::vector<std::optional<colour>> tints_{std::nullopt};
  std::vector<std::optional<float>> sizes_{std::nullopt};
  bool literal_ = false;
};

}  // namespace

std::vector<styled_character> parse_markup(std::string_view markup) {
  return markup_parser().parse(decode_utf8(markup));
}

std::string strip_markup(std::string_view markup) {
  std::u32string shown;
  for (const styled_character& each : parse_markup(markup)) shown += each.code;
  return encode_utf8(shown);
}

std::string escape_markup(std::string_view plain) {
  if (plain.find('<') == plain.npos) return std::string(plain);
  // Wrapping each bracket alone leaves nothing that could close the wrapper early.
  std::string escaped;
  // "a<b" becomes "a<noparse><</noparse>b". The parser then tries "</noparse" as a tag, fails,
  // shows the bracket, and meets the real closing tag next.
  for (const char byte : plain) escaped += byte == '<' ? "<noparse><</noparse>" : std::string(1, byte);
  return escaped;
}

std::u32string decode_utf8(std::string_view bytes) {
  std::u32string characters;
  for (auto next = bytes.begin(); next != bytes.end();) {
    const auto invalid = utf8::find_invalid(next, bytes.end());
    // Everything before `invalid` has been checked, so the unchecked decoder may run over it.
    utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
    if (invalid == bytes.end()) break;
    characters += U'\uFFFD';
    // Steps over one byte, so each bad byte yields its own U+FFFD and decoding resumes right after
    // it.
    next = invalid + 1;
  }
  return characters;
}

std::string encode_utf8(std::u32string_view characters) {
  std::string bytes;
  // Nothing is checked here: the characters must be valid code points.
  utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(bytes));
  return bytes;
}

// Counts code points, with any tags included.
int count_characters(std::string_view bytes) {
  return static_cast<int>(decode_utf8(bytes).size());
}

}  // namespace orvanta
