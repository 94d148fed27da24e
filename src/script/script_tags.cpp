/*
 * Holds the table that says what each bracket tag means: the command mode it gives, the command
 * fields its arguments fill in turn, and the values the other fields start with. A key ending in a
 * colon takes arguments, while one ending in a bracket is the whole tag. Some rows carry script
 * text for before or after their command, so that a single tag can stand for a whole run of
 * commands. Labels the player jumps to by a fixed or numbered name, such as CL0 or NOT_HAVE, have
 * short tags of their own.
 */
#include "script/script_tags.h"

namespace orvanta {
namespace {

using enum mesmode;
using enum tag_argument;

// Deliberately empty, which differs from the field's default of NONE: a row has to name this to
// count clears of the current event.
constexpr std::optional<event_type> event_being_played;

// Follows the GET_ITEM of [MIGAKU:]. The label comes before the page, so the screen hears of the
// item before its text is typed. The closing [ENT_T] leaves the effects on show.
constexpr std::string_view rank_up_pages = "[MUTE_ON][LB:GET1]{}がランクアップした[WAIT:240][ENT_T][MUTE_OFF]";

// Three pages after the GET_ITEM of [TREASURE:]. The first two end in [ENT_T], which keeps the
// reward in view; the last ends in [ENTER], which clears it away. The PLAYER_ words stay in the
// text until show_page() passes it to replace_text().
constexpr std::string_view treasure_pages =
    "[MUTE_ON][LB:GET1]{}を手にいれた[WAIT:270][ENT_T]"
    "[SE:LVUP_JINGLE]<color=#8C0000>これで手に入れたお宝はPLAYER_TREASURE個\n"
    "あなたのレベルはPLAYER_LVになった</color>[WAIT:40][ENT_T]"
    "[SE:LVUP_JINGLE]<color=#8C0000>あなたの力がアップした\n"
    "体力 PLAYER_HPMAX\n"
    "こうげき力 PLAYER_ATK\n"
    "ぼうぎょ力 PLAYER_DEF</color>[WAIT:40][ENTER][MUTE_OFF]";

// Cuts the brackets off, so "[CL0]" becomes the label "CL0". The label is a view into the key,
// which therefore has to be a string literal or something else that lasts as long as the table.
constexpr script_tag named_label(std::string_view key) {
  return {.key = key, .mode = LABEL, .label = key.substr(1, key.size() - 2)};
}

// The slot goes into `prm1`, which make_rumour() also uses to pick the VOICE_FAIL label, so each
// slot here needs its named label in the table. The second parameter may be left out.
constexpr script_tag rumour_slot(std::string_view key, int slot) {
  return {.key = key, .mode = VOICEMAKE, .arguments = {vparam1, vparam2}, .optional = 1, .prm1 = slot};
}

// No key is the beginning of another, because the colon or closing bracket comes only at its end:
// "[CLEAR_JUMP]" and "[CLEAR_JUMP:" stay apart, as do "[ITEMDEC:" and "[ITEMDEC1:". Keep it so
// when adding a tag, and the order of the rows does not decide which one matches. Arguments are
// listed in the order the script gives them, and `optional` counts back from the last: [SELECT:
// may drop its third choice, [PANEL_ASK: its third and fourth.
constexpr script_tag tags[] = {
    // The window
    {"[OPEN:", OPEN, {digits}},
    {"[CLOSE]", CLOSE},
    {.key = "[END]", .mode = ENTER, .after = "[CLOSE]"},
    {"[ENTER]", ENTER},
    {"[ENT_T]", ENT_T},
    {"[WAIT:", WAITFRAME, {digits}},
    {"[VOICE]", NONE},
    {.key = "[NAME:", .mode = NAME_SET, .arguments = {label}, .after = "[NAME+]"},
    {"[NAME+]", NAME_ON},
    {"[NAME-]", NAME_OFF},
    {"[KING+]", KING_ON},
    {"[KING-]", KING_OFF},

    // Labels
    {"[LB:", LABEL, {label}},
    named_label("[CL0]"),
    named_label("[CL1]"),
    named_label("[CL2]"),
    named_label("[CL3]"),
    named_label("[CL4]"),
    named_label("[CL5]"),
    named_label("[CL6]"),
    named_label("[CL7]"),
    named_label("[CL8]"),
    named_label("[CL9]"),
    named_label("[NOT_HAVE]"),
    named_label("[DEFEAT_NO]"),
    named_label("[VOICE_FAIL0]"),
    named_label("[VOICE_FAIL1]"),
    named_label("[VOICE_FAIL2]"),
    named_label("[VOICE_FAIL3]"),

    // Jumps
    {"[JUMP:", JUMP, {label}},
    {.key = "[SELECT:", .mode = SELECT3, .arguments = {sel1, sel2, sel3}, .optional = 1},
    {"[JUMP_RAND:", RANDOM_JUMP, {sel1, sel2, sel3, sel4, sel5}},
    {"[CNT+]", CNT_PLUS},
    {"[CNT_JUMP]", CNT_JUMP},
    {"[CNT_JUMP:", CNT_JUMP2, {integer, label}},
    {.key = "[CLEAR_JUMP]", .mode = CLEAR_JUMP_AUTO, .event1 = event_being_played},
    {"[CLEAR_JUMP:", CLEAR_JUMP, {event, sel1, sel2, sel3, sel4}},
    {.key = "[SAKURA_JUMP]", .mode = SAKURA_JUMP, .event1 = event_type::CHIKEI_SAKURA},
    {"[FINISH_JUMP:", FINISH_JUMP, {event, sel1}},
    {"[BLOCK_ENABLE:", BLOCK_ENABLE, {block, sel1}},

    // Tests
    {"[HAVE_ITEM:", JUDGE_HAVE_ITEM, {item1, digits, label}},
    {"[HAVE_GOLD?]", JUDGE_HAVE_GOLD},
    {"[DEFEAT_GUARD?]", JUDGE_DEFEAT_GUARD},
    {"[DEFEAT_GHOST?]", JUDGE_DEFEAT_GHOST},
    {"[IF_EXIST_ITEM2:", JUDGE_ITEM2, {label}},
    {"[BROKEN_HAVE?]", JUDGE_BROKEN_TRESURE},
    {"[MARK_TEMPLE:", MARK_TEMPLE, {label}},
    {"[MARK_SPECIAL:", MARK_SPECIAL, {sel1, label}},
    {"[ANIMAL10:", ANIMAL10, {label}},
    {"[ANIMAL30:", ANIMAL30, {label}},
    {"[FROG_FIRST:", FROGFIRST, {label}},
    {"[TUTORIAL:", TUTORIAL, {label}},
    {"[ANCIENT_COMP:", ANCIENT_COMP, {label}},
    {"[ADCHECK:", ADCHECK, {label}},

    // Changes to the game
    {"[PARAM:", SET_PARAM, {digits}},
    {"[ENEMY:", SET_ENEMYPOWER, {digits}},
    {.key = "[敵登録:",
     .mode = SET_ENEMY,
     .arguments = {sel1, sel2, sel3, sel4, sel5},
     .before = "[LB:バトル準備モード]"},
    {.key = "[GET_ITEM:", .mode = GET_ITEM, .arguments = {item1, digits}, .after = "[LB:GET1]"},
    {"[ITEMDEC:", ITEM_DEC, {item1}},
    {"[ITEMDEC1:", ITEM_DEC1, {item1}},
    {"[GOLD-]", PAY_GOLD},
    {"[GOLD+]", ADD_GOLD},
    {"[HP+]", ADD_HP},
    {"[FINISH]", STATUS_FINISH},
    {"[FINISH_SAVE]", STATUS_FINISH_SAVE},
    {.key = "[CLEAR+]", .mode = EVENT_CLEAR_PLUS, .prm1 = 1, .event1 = event_being_played},
    {"[CLEAR+:", EVENT_CLEAR_PLUS, {event, integer}},
    {.key = "[HINT+:", .mode = HINTGET, .arguments = {label}, .after = "[LB:GET_HINT]"},
    {"[T_RECOVER]", TREASURE_RECOVER},
    {.key = "[MIGAKU:", .mode = GET_ITEM, .arguments = {item1}, .prm1 = 1, .after = rank_up_pages},
    {.key = "[TREASURE:", .mode = GET_ITEM, .arguments = {item1}, .prm1 = 1, .after = treasure_pages},

    // Rumours
    rumour_slot("[VoiceMake0:", 0),
    rumour_slot("[VoiceMake1:", 1),
    rumour_slot("[VoiceMake2:", 2),
    rumour_slot("[VoiceMake3:", 3),
    {"[VoiceOut:", VOICEOUT, {digits}},

    // Dialogs and panels
    {"[PANEL_SELL:", PANEL_SELL, {digits, item1, item2, item3}},
    {.key = "[PANEL_ASK:", .mode = PANEL_ASK, .arguments = {sel1, sel2, sel3, sel4}, .optional = 2},
    {"[PANEL_BUY:", PANEL_BUY, {gold_row}},
    {"[PANEL_BUYF:", PANEL_BUYF, {frog_row}},
    {"[PANEL_FACTORY]", PANEL_FACTORY},
    {"[FACTORY_MAKE]", PANEL_FACTORY_MAKE},
    {"[PANEL:", PANEL_ITEM, {exact_item}},
    {"[PANEL_HP]", PANEL_HP},
    {"[INPUT]", PANEL_INPUT},

    // Sound and adverts
    {"[SE:", SE, {sound}},
    {"[BGM:", BGM, {music}},
    {"[MUTE_ON]", MUTE_ON},
    {"[MUTE_OFF]", MUTE_OFF},
    {"[ADMOVIE]", ADMOVIE},
};

}  // namespace

// The view stays valid for the whole run, since the table is a constant with static storage.
std::span<const script_tag> script_tags() {
  return tags;
}

}  // namespace orvanta
