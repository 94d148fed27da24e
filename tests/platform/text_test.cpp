/*
 * Checks how marked-up text becomes characters and how those are laid out in a box. The markup
 * tests call the parser directly, while the layout tests go through lay_out, which fixes the size
 * at 20 and centres the box on the origin. Japanese characters are then 20 wide, so widths and
 * positions can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/text/text_layout.h"
#include "support/test_stage.h"

namespace orvanta {
namespace {

TEST(markup, tags_nest) {
  const auto shown = parse_markup("あ<color=#FF0000>い<size=40><color=blue>う</color>え</size></color>お");
  ASSERT_EQ(shown.size(), 5u);
  // Closing the inner colour brings back the outer red, while the size, opened in between, still
  // holds. The last character is outside all tags and has neither value set.
  EXPECT_EQ(shown[1].tint, colours::red);
  EXPECT_EQ(shown[2].tint, colours::blue);
  EXPECT_EQ(shown[3].tint, colours::red);
  EXPECT_EQ(shown[3].size, 40);
  EXPECT_FALSE(shown[4].tint || shown[4].size);
}

TEST(markup, broken_text_is_harmless) {
  // Stray closing tags and tags with bad values vanish, but unknown or unfinished tags stay as
  // text. In the last case each undecodable byte becomes one replacement character, so a
  // three-byte character cut off after two gives two.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a</color></size>b", "ab"}, {"<color=nonsense>a", "a"},     {"<size=-3>a<size=>", "a"},
      {"1<2 <b>3", "1<2 <b>3"},    {"<color=#F00", "<color=#F00"}, {"a\xFF\xE3\x81", "a\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(strip_markup(markup), shown);
}

TEST(markup, escaped_text_is_shown_as_it_is) {
  // The second text holds a closing noparse tag of its own, which must not end the escaping early.
  for (const std::string typed : {"<color=red>王</color>", "</noparse><size=99>", "<<>>"}) {
    EXPECT_EQ(strip_markup("<size=9>" + escape_markup(typed) + "</size>"), typed);
  }
}

struct text_layout_test : testing::Test, test_stage {
  text_layout lay_out(std::string_view markup, vec2 box, bool shrink = false) {
    return lay_out_text(markup, {.size = 20, .shrink = shrink}, {-box / 2.0f, box / 2.0f}, fonts);
  }

  // In a box four characters wide, with "|" where a line wrapped.
  std::string wrapped(std::string_view markup) {
    std::u32string lines;
    const auto characters = lay_out(markup, {80, 0}).characters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // A change of pen height marks a new line. The newline character has an entry too, on the
      // line it ends.
      if (i > 0 && characters[i].pen.y != characters[i - 1].pen.y) lines += '|';
      lines += characters[i].code;
    }
    return encode_utf8(lines);
  }
};

TEST_F(text_layout_test, lines_wrap_by_the_rules_of_japanese) {
  EXPECT_EQ(wrapped("あいうえおか"), "あいうえ|おか");
  // A full stop may not begin a line, so the character before it moves down as well. The cases
  // after it keep an opening bracket with what follows, a no-break space with both neighbours, and
  // a number in one piece.
  EXPECT_EQ(wrapped("あいうえ。お"), "あいう|え。お");
  EXPECT_EQ(wrapped("あいう「え」"), "あいう|「え」");
  EXPECT_EQ(wrapped("あいう\u00A0えお"), "あい|う\u00A0えお");
  EXPECT_EQ(wrapped("あいう1234"), "あいう|1234");
  // With no permitted break anywhere, the line is broken where it is full.
  EXPECT_EQ(wrapped("。。。。。"), "。。。。|。");
  EXPECT_EQ(wrapped("あいうえ おか"), "あいうえ |おか");
  EXPECT_EQ(wrapped("あいうえ\u3000\u3000おか"), "あいうえ\u3000\u3000|おか");
  EXPECT_EQ(wrapped("あいうえ \nお"), "あいうえ \n|お");
}

TEST_F(text_layout_test, overflow_is_reported_unless_shrinking_cures_it) {
  // The box holds one line. A trailing newline needs no room, but a fifth character wraps to a
  // second line unless the text may shrink. Fifteen are too many even then.
  EXPECT_FALSE(lay_out("あいうえ\n", {80, 28}).overflow);
  EXPECT_TRUE(lay_out("あいうえお", {80, 28}).overflow);
  EXPECT_FALSE(lay_out("あいうえお", {80, 28}, true).overflow);
  EXPECT_TRUE(lay_out("あいうえおかきくけこさしすせそ", {80, 28}, true).overflow);
}

TEST_F(text_layout_test, characters_are_centred_in_their_box) {
  const auto characters = lay_out("あ\nい", {200, 200}).characters;
  // The two lines are 28 apart and centred on the origin, so their middles lie at 14 and -14, with
  // y pointing up. Index 1 is the newline.
  EXPECT_LT(magnitude(characters[0].centre() - vec2{0, 14}), 0.1f);
  EXPECT_LT(magnitude(characters[2].centre() - vec2{0, -14}), 0.1f);
  // A space that hangs past the end of a line takes no part in centring it.
  const text_layout hanging = lay_out("あいうえ おか", {80, 0});
  EXPECT_NEAR(hanging.characters[0].pen.x, -40, 0.01f);
  // Neither the hanging space nor the box's height of zero counts as overflow.
  EXPECT_FALSE(hanging.overflow);
}

TEST_F(text_layout_test, each_font_makes_up_for_the_other) {
  EXPECT_TRUE(fonts.has_glyph(U'Ｇ'));
  EXPECT_TRUE(fonts.has_glyph(U'\u00A0'));
  EXPECT_FALSE(fonts.has_glyph(U'\U0001F438'));
}

}  // namespace
}  // namespace orvanta
