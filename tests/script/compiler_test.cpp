/*
 * Compiles script text into a command buffer and compares a short printed listing of that buffer
 * with the expected one. describe() prints one command, listing() joins them all, and compiled()
 * clears the buffer and the log before each text. The result's sound flag and the log show how
 * faulty text was received.
 */
#include <set>

#include <gmock/gmock.h>

#include "script/script_compiler.h"
#include "script/script_tags.h"
#include "support/small_game.h"

namespace orvanta {
namespace {

// "MODE(field,field)" with only the fields that are set.
std::string describe(const mes_data& command) {
  std::vector<std::string_view> fields;
  // A prm1 of 0 counts as unset and is not printed.
  const std::string number = command.prm1 ? std::to_string(command.prm1) : "";
  // This order is that of the listing, not of the tag: [CLEAR_JUMP:ROCK|a|b|c|d] names its event
  // first but prints it last. The views point into number and the command, which both outlive the
  // loop.
  for (const std::string_view field : std::initializer_list<std::string_view>{
           number, command.sentence, command.sel1, command.sel2, command.sel3, command.sel4, command.sel5,
           command.label, command.vparam1, command.vparam2, enum_name(command.sename), enum_name(command.bgmname),
           enum_name(command.item1), enum_name(command.item2), enum_name(command.item3), enum_name(command.event1)}) {
    if (!field.empty() && field != "NONE") fields.push_back(field);
  }
  if (fields.empty()) return std::string(enum_name(command.mode));
  return fmt::format("{}({})", enum_name(command.mode), fmt::join(fields, ","));
}

struct script_compiler : testing::Test, small_game {
  std::string listing() const {
    std::vector<std::string> commands;
    for (const mes_data& command : script.commands()) commands.push_back(describe(command));
    return fmt::format("{}", fmt::join(commands, " "));
  }

  std::string compiled(std::string_view text) {
    // compile_script() appends at cnt_line, so without this reset the listing would still hold the
    // previous text's commands.
    script.cnt_line = 0;
    lines.clear();
    result = compile_script(script, text, *data1);
    return listing();
  }

  script_buffer script;
  compile_result result;
};

TEST_F(script_compiler, knows_ninety_keys_and_every_command_has_one) {
  std::set<std::string_view> keys;
  // These two have no key of their own: plain text becomes MESSAGE, and SELECT with two choices
  // becomes SELECT2.
  std::set<mesmode> modes{mesmode::MESSAGE, mesmode::SELECT2};
  for (const script_tag& tag : script_tags()) {
    keys.insert(tag.key);
    modes.insert(tag.mode);
  }
  // The set drops duplicates, so a key used twice would lower the count.
  EXPECT_EQ(keys.size(), 90u);
  EXPECT_EQ(std::ssize(modes), enum_count<mesmode>);
}

TEST_F(script_compiler, cuts_text_into_pages_and_commands) {
  // Tags that name no event fall back on this one, as [CLEAR+] does when it becomes
  // EVENT_CLEAR_PLUS(1,FAIRY).
  data1->current_event = event_type::FAIRY;
  // Text before OPEN is dropped. WAIT and PARAM keep only the digits, so 3x0 gives 30 and -5 gives
  // 5, while CNT_JUMP keeps its sign. Tags are case-sensitive: [enter] stays in the message as
  // text.
  const std::pair<const char*, const char*> cases[] = {
      {"lost[OPEN:60]A[ENTER]B[END]",
       "OPEN(60) WAITFRAME(20) MESSAGE(A\n) ENTER WAITFRAME(20) MESSAGE(B\n) ENTER CLOSE"},
      {"A[enter]B[ENTER]", "WAITFRAME(20) MESSAGE(A[enter]B[ENTER]\n)"},
      {"A[B", "WAITFRAME(20) MESSAGE(A[B\n)"},
      {"[ENT_T]A[VOICE]B[END]", "ENT_T"},
      {"[WAIT:3x0][PARAM:-5][CNT_JUMP:-2| a ]", "WAITFRAME(30) SET_PARAM(5) CNT_JUMP2(-2, a )"},
      {"[SELECT:a|b][SELECT:a|b|c][PANEL_ASK:a|b|c]", "SELECT2(a,b) SELECT3(a,b,c) PANEL_ASK(a,b,c)"},
      {"[NAME:a|b][CL7][VOICE_FAIL2]", "NAME_SET(a|b) NAME_ON LABEL(CL7) LABEL(VOICE_FAIL2)"},
      {"[CLEAR_JUMP:ROCK|a|b|c|d][CLEAR_JUMP][SAKURA_JUMP]",
       "CLEAR_JUMP(a,b,c,d,ROCK) CLEAR_JUMP_AUTO(FAIRY) SAKURA_JUMP(CHIKEI_SAKURA)"},
      {"[CLEAR+][CLEAR+:ROCK|-3]", "EVENT_CLEAR_PLUS(1,FAIRY) EVENT_CLEAR_PLUS(-3,ROCK)"},
      {"[GET_ITEM:KEY_GOLD|2個][ITEMDEC:junk][ITEMDEC1:SRADAR_ITEM NUTS1]",
       "GET_ITEM(2,KEY_GOLD) LABEL(GET1) ITEM_DEC ITEM_DEC1(SRADAR_ITEM)"},
      {"[敵登録:a|b|c|d|e][HINT+:t]", "LABEL(バトル準備モード) SET_ENEMY(a,b,c,d,e) HINTGET(t) LABEL(GET_HINT)"},
      {"[VoiceMake2:BOX][VoiceMake3:BOX|NEAR]", "VOICEMAKE(2,BOX) VOICEMAKE(3,BOX,NEAR)"},
      {"[PANEL_SELL:2|NUTS1|NONE|NUTS3][BLOCK_ENABLE:71|x]", "PANEL_SELL(2,NUTS1,NUTS3) BLOCK_ENABLE(71,x)"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(compiled(text), expected) << text;
    EXPECT_TRUE(result.sound) << text;
  }

  compiled("A");
  // Called directly, without the reset, the second text continues the open message of the first.
  compile_script(script, "B", *data1);
  EXPECT_EQ(listing(), "WAITFRAME(20) MESSAGE(A\nB\n)");
}

TEST_F(script_compiler, expands_the_treasure_tags) {
  data1->item_p[item_type::GUNBAI].dispname_rich = "{軍配}";
  EXPECT_EQ(compiled("[MIGAKU:GUNBAI]"),
            "GET_ITEM(1,GUNBAI) MUTE_ON LABEL(GET1) WAITFRAME(20) MESSAGE({軍配}がランクアップした\n) WAITFRAME(240) "
            "ENT_T MUTE_OFF");
  // The pattern must match the whole listing, so it also fixes MUTE_OFF as the last command.
  EXPECT_THAT(compiled("[TREASURE:GUNBAI]"),
              testing::MatchesRegex(".*GET1.*軍配.*270. ENT_T SE.*PLAYER_LV.* ENT_T SE.*PLAYER_DEF.* ENTER MUTE_OFF"));
}

TEST_F(script_compiler, ends_at_a_malformed_tag) {
  // Several values lie just past a limit: 2147483648 is one more than an int holds, and block 72
  // fails where 71 was accepted above.
  for (const char* tag : {"[SELECT:a]", "[HAVE_ITEM:GOLD|1]", "[WAIT:x]", "[WAIT:]", "[PARAM:2147483648]",
                          "[CNT_JUMP:1x|a]", "[BLOCK_ENABLE:72|a]", "[BLOCK_ENABLE:-1|a]", "[PANEL_BUY:14]",
                          "[PANEL_BUYF:2]", "[CLEAR+:NOBODY|1]", "[OPEN:]"}) {
    // Commands finished before the bad tag stay. The text still being gathered is lost, and END is
    // not reached.
    EXPECT_EQ(compiled(fmt::format("[ENTER]dropped{}[END]", tag)), "ENTER") << tag;
    EXPECT_FALSE(result.sound || result.restarted) << tag;
    EXPECT_TRUE(logged_error()) << tag;
  }
  EXPECT_EQ(compiled("[ENTER][JUMP:a"), "ENTER");
  EXPECT_FALSE(result.sound);
}

TEST_F(script_compiler, goes_on_after_an_unknown_sound_or_counter) {
  // The command stays in place without its name, and the tags after it are still compiled, but the
  // result is marked as not sound.
  EXPECT_EQ(compiled("[SE:BOOM][BGM:JAZZ][PANEL:xGOLD][SE:GOLD]"), "SE BGM PANEL_ITEM SE(GOLD)");
  EXPECT_TRUE(logged_error("メッセージ中のse名が間違ってる:BOOM"));
  EXPECT_TRUE(logged_error("メッセージ中のbgm名が間違ってる:JAZZ"));
  EXPECT_FALSE(result.sound);
}

TEST_F(script_compiler, holds_exactly_eight_hundred_commands) {
  std::string text;
  for (int i = 0; i < 800; ++i) text += "[CNT+]";
  compiled(text);
  EXPECT_TRUE(result.sound);
  compiled(text + "[CNT+]");
  EXPECT_FALSE(result.sound);
  // The command that no longer fits is refused, and the 800 before it are kept.
  EXPECT_EQ(script.cnt_line, 800);
}

}  // namespace
}  // namespace orvanta
