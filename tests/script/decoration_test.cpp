/*
 * Checks how tags inside a text become room and pictures, first on strings alone and then on a
 * page in the running game. On strings, replace_inline_tags rewrites the markup and reports where
 * each marker fell. On the page, a text and a ruby_text share one object: the text is set, one
 * frame is run, and child objects are looked for on the markers. The fixture discards the faults
 * of the launch, so those taken later come from the tests.
 */
#include "flow/bare_screens.h"
#include "platform/text/text.h"
#include "script/ruby_text.h"

namespace orvanta {
namespace {

// The visible text, with "_" for each blank that keeps room.
std::string rewritten(std::string markup, std::vector<insert_info>& found) {
  static const sprite tall{.size = {64, 96}};
  found = replace_inline_tags(markup, [](std::string_view name) { return name == "tall" ? &tall : nullptr; });
  std::u32string shown = decode_utf8(strip_markup(markup));
  std::ranges::replace(shown, U'\u00A0', U'_');
  return encode_utf8(shown);
}

TEST(inline_tags, keep_room_and_count_their_markers_in_glyphs) {
  const struct {
    const char* text;
    const char* shown;
    // Positions among the visible characters, line breaks and markup left out. In the second case
    // the letter is 0, two blanks follow and the mark is 3; two more blanks are 4 and 5, the break
    // has no number, eight blanks are 6 to 13, and the mark is 14.
    std::vector<int> markers;
  } cases[] = {
      {"[BAR]", "_", {0}},
      {"あ[IMG:tall]\n[P_DEF]", "あ__・__\n________・_______", {3, 14}},
      {"[IMG:tall|120][IMG:unknown|x]", "___・_____・__", {3, 9}},
      {"<color=red>あ\n\nい</color>\n[TITLE:題]", "あ\n\nい\n・", {2}},
      {"a][HINT1S:b|tall][HINT0:c]", "a]\n_\n\n\n_\n", {2, 3}},
      {"<noparse>[BAR]</noparse>[OTHER][TITLE:x", "[BAR][OTHER][TITLE:x", {}},
  };
  for (const auto& each : cases) {
    std::vector<insert_info> found;
    EXPECT_EQ(rewritten(each.text, found), each.shown);
    std::vector<int> markers;
    for (const insert_info& info : found) markers.push_back(info.num1);
    EXPECT_EQ(markers, each.markers) << each.text;
  }
}

TEST(inline_tags, only_the_first_twenty_are_replaced) {
  std::string text;
  for (int i = 0; i < 21; ++i) text += "[BAR]";
  std::vector<insert_info> found;
  EXPECT_EQ(rewritten(text, found), std::string(20, '_') + "[BAR]");
}

struct decorated_text : bare_screens {
  decorated_text() {
    launch_to_map();
    object& page = game->played().stage1.root().add_child("page");
    page.size = {540, 0};
    body = &page.add<text>();
    body->style = {.size = 26, .align = text_align::left};
    ruby = &page.add<ruby_text>(data1(), game->played().sprites);
    take_faults(*game);
  }

  // The text is switched off while it changes and on again, and one frame is run before anything
  // is checked, so that ruby_text has had its turn with the new markup.
  void show(std::string_view markup) {
    body->set_active(false);
    body->set(markup);
    body->set_active(true);
    game->step();
  }

  text* body;
  ruby_text* ruby;
};

TEST_F(decorated_text, a_panel_sits_on_its_marker_however_long_the_text_and_goes_with_it) {
  data1().current_item = item_type::SWORD2;
  show(std::string(600, 'a') + "\n{b}\n[P_ATTACK]");
  ASSERT_EQ(body->self.children().size(), 1u);
  const auto marker = std::ranges::find(body->layout().characters, U'・', &placed_character::code);
  EXPECT_EQ(vec2(body->self.child(0).position), marker->centre());
  EXPECT_EQ(body->self.find<text>("value").markup(), std::to_string(data1().item_p[item_type::SWORD2].attack_p));

  show("plain");
  EXPECT_TRUE(body->self.children().empty());
}

TEST_F(decorated_text, every_shipped_hint_and_item_panel_is_set_in_full) {
  std::vector<std::string> texts;
  for (const hint_parameter& hint : data1().hint_p) texts.push_back(hint.text);
  for (const item_parameter& item : data1().item_p) texts.push_back(item.script_panel);
  for (const std::string& markup : texts) {
    show(markup);
    // A bracket left over means that a tag was not replaced.
    EXPECT_THAT(body->shown_text(), testing::Not(testing::HasSubstr("[")));
    for (const shown_text& each : game->texts()) EXPECT_FALSE(each.overflow) << each.text;
  }
  EXPECT_THAT(take_faults(*game), testing::IsEmpty());
}

}  // namespace
}  // namespace orvanta
