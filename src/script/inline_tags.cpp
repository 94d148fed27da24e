/*
 * Scans a text for known tags and swaps each for blanks around a marker glyph, noting what to draw
 * there. read_tag decides the room and fills in the decoration's details, while
 * replace_inline_tags counts the glyphs before the marker so that the decoration can later be
 * placed on it. Tags are handled from left to right, because each count relies on the earlier ones
 * being replaced already.
 */
#include "script/inline_tags.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "platform/render/sprite.h"
#include "platform/text/markup.h"
#include "state/text/substitution.h"

namespace orvanta {
namespace {

using enum insert_deco;

constexpr float usual_picture_height = 48;
constexpr float tallest_picture = 512;
constexpr float picture_width_per_blank = 32;

// A marker's size sets the height of its line, and the blanks' size its width, so a stat panel gets the same
// room in a text of any size.
constexpr float marker_size_per_height = 1 / 1.4f;
constexpr float panel_marker_size = 40;
constexpr float panel_blank_size = 27;

struct inline_tag {
  std::string_view key;
  insert_deco type;
};

constexpr inline_tag inline_tags[] = {
    {"[IMG:", IMAGE},         {"[TITLE:", TITLE},      {"[P_DURABLE]", PANEL_DUR}, {"[P_ATTACK]", PANEL_ATK},
    {"[P_DEF]", PANEL_DEF},   {"[P_ROCK]", PANEL_ROC}, {"[P_RECOVER]", PANEL_REC}, {"[P_GHOST]", PANEL_GHO},
    {"[P_SPOIL]", PANEL_SPO}, {"[BAR]", BAR},          {"[HINT1S:", HINT1S},       {"[HINT2S:", HINT2S},
    {"[HINT1M:", HINT1M},     {"[HINT2M:", HINT2M},    {"[HINT1F:", HINT1F},       {"[HINT2F:", HINT2F},
    {"[HINT0:", HINT0},
};

// What a tag is replaced by: the marker's glyph is the first of `from_marker`.
struct room {
  std::string before_marker;
  std::string from_marker;
};

std::string blanks(int count) {
  std::string run;
  for (int i = 0; i < count; ++i) run += no_break_space;
  return run;
}

std::string sized(float size, std::string_view text) {
  return fmt::format("<size={:.0f}>{}</size>", size, text);
}

// It would show through a picture's gaps, so it is not drawn.
std::string unseen_marker() {
  return coloured("#0000", "・");
}

// Counts the characters left after the markup is parsed, so size and colour tags add nothing. Line
// breaks are left out to match the numbering of num1.
int count_glyphs(std::string_view markup) {
  return static_cast<int>(
      std::ranges::count_if(parse_markup(markup), [](const styled_character& each) { return each.code != '\n'; }));
}

std::pair<std::string_view, std::string_view> split_at_bar(std::string_view arguments) {
  // Without a bar the first part is the whole of the arguments and the second is empty.
  const std::size_t bar = arguments.find('|');
  return {arguments.substr(0, bar), bar == arguments.npos ? "" : arguments.substr(bar + 1)};
}

room read_picture(std::string_view arguments, const sprite_lookup& find_sprite, insert_info& info) {
  const auto [name, written_height] = split_at_bar(arguments);
  float height = 0;
  std::from_chars(written_height.data(), written_height.data() + written_height.size(), height);
  // A height that is missing, unreadable, zero or negative leaves the usual 48, and a larger one
  // than 512 is cut to that.
  height = height > 0 ? std::min(height, tallest_picture) : usual_picture_height;

  info.sp1 = find_sprite(name);
  const vec2 size = info.sp1 ? info.sp1->size : vec2{height};
  info.scale = height / size.y;
  // The same run goes on both sides, which keeps the marker in the middle. A sprite of 96 by 96 at
  // height 48 has scale 0.5 and width 48; 48 / 32 is cut to 1, and one more makes 2 blanks a side.
  const std::string side = blanks(static_cast<int>(info.scale * size.x / picture_width_per_blank) + 1);
  return {side, sized(height * marker_size_per_height, unseen_marker()) + side};
}

room read_tag(std::string_view arguments, const sprite_lookup& find_sprite, insert_info& info) {
  // The test goes by the order of the enumeration, so the panel types must stay next to each other
  // between these two.
  if (is_between(info.type, PANEL_ATK, PANEL_SPO)) {
    return {sized(panel_blank_size, blanks(8)),
            sized(panel_marker_size, unseen_marker()) + sized(panel_blank_size, blanks(7))};
  }
  switch (info.type) {
    case IMAGE: return read_picture(arguments, find_sprite, info);
    // Here the blank itself serves as the marker, since nothing needs to be hidden.
    case BAR: return {"", blanks(1)};
    case TITLE: info.subtext = arguments; return {"", unseen_marker()};
    case HINT0: info.subtext = arguments; return {"\n", blanks(1) + "\n"};
    // What remains are the hint windows with a caption and a picture, written as caption|picture.
    // The marker gets a line of its own, with an empty line after it.
    default: {
      const auto [caption, picture] = split_at_bar(arguments);
      info.subtext = caption;
      info.sp1 = find_sprite(picture);
      return {"\n", blanks(1) + "\n\n"};
    }
  }
}

}  // namespace

std::vector<insert_info> replace_inline_tags(std::string& markup, const sprite_lookup& find_sprite) {
  std::vector<insert_info> found;
  for (auto open = find_word(markup, "["); open != markup.npos && found.size() < INSERTMAX;
       open = find_word(markup, "[", open)) {
    const std::string_view rest = std::string_view(markup).substr(open);
    const auto tag = std::ranges::find_if(inline_tags, [&](const inline_tag& t) { return rest.starts_with(t.key); });
    const std::size_t close = find_word(rest, "]");
    if (tag == std::end(inline_tags) || close == rest.npos) {
      // An unknown or unclosed tag stays in the text, and the search goes on just behind its
      // bracket.
      ++open;
      continue;
    }

    insert_info& info = found.emplace_back(insert_info{.type = tag->type});
    // A key such as "[BAR]" includes the closing bracket, so its size of 5 is past the 4
    // characters kept here. The smaller of the two gives empty arguments where substr would throw.
    const std::string_view arguments = rest.substr(0, close).substr(std::min(tag->key.size(), close));
    const room kept = read_tag(arguments, find_sprite, info);
    // The glyphs before the marker give its index from 0: "AB" and two blanks make 4, the fifth
    // glyph. This has to come before the replacement, as has read_tag, whose arguments are a view
    // into markup.
    info.num1 = count_glyphs(markup.substr(0, open) + kept.before_marker);
    markup.replace(open, close + 1, kept.before_marker + kept.from_marker);
  }
  return found;
}

}  // namespace orvanta
