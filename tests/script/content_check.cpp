/*
 * Goes through the loaded tables, their scripts and the pictures they name, and returns a sorted
 * list of fault texts without repeats. A checker object runs one group of tests after another, and
 * its helpers append to a shared list of faults. Scripts are compiled and their commands examined,
 * so labels, dialogs and items are judged from the compiled form. Two records are shared between
 * tests: the dialogs met in scripts, which have to be gathered before the shop test reads them,
 * and a cache of the items that each script hands over. The item box test fills the player's
 * belongings for a while and then puts them back.
 */
#include "script/content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "menus/item_box/item_pages.h"
#include "platform/render/sprite.h"
#include "platform/text/font_set.h"
#include "platform/text/markup.h"
#include "script/inline_tags.h"
#include "script/mes_data.h"
#include "script/script_compiler.h"
#include "script/trade.h"
#include "state/data.h"
#include "state/world/geography.h"

namespace orvanta {
namespace {

using enum event_type;

// The sheets that each kind of lookup searches.
constexpr std::string_view any_sheet = "";
constexpr std::string_view icon_sheet = "zhul_sheet1";
constexpr std::string_view back_sheet = "zhul_sheet_back";
constexpr std::string_view menu_sheet = "zhul_sheet2";
constexpr std::string_view single_pictures = "pictures";

// The pictures whose names the code makes from a number, with where it looks for them.
struct numbered_family {
  std::string_view sheet;
  std::string_view stem;
  // Both ends count: "chip0" with 0 to 3 stands for chip00, chip01, chip02 and chip03.
  int first, last;
};
constexpr numbered_family numbered_families[] = {
    {any_sheet, "jungle", 1, 3},    {any_sheet, "chip0", 0, 3},   {any_sheet, "num", 0, 9},
    {any_sheet, "eff_block", 1, 4}, {any_sheet, "eff_ice", 1, 2}, {menu_sheet, "heart", 0, 9},
};

// An index into data1.event_group, so moving the king's row in that table means changing this
// number too.
constexpr int king_group = 5;
constexpr int most_events = 32;
constexpr int most_in_a_settlement = 24;
constexpr int longest_group_name = 10;
constexpr int most_on_a_page = 20;
// The fewest areas of a land that must be left once its land-bound groups are taken off.
constexpr int roaming_room = 6;

// Labels that the event kinds jump to of their own accord.
struct kind_label {
  // Compared whole with an event row's class_name. A class may stand in several rows of the table,
  // and then its script needs each of those labels.
  std::string_view class_name;
  std::string_view label;
};
constexpr kind_label kind_labels[] = {
    {"event_get_item", "AFTER"}, {"event_get_item", "ゲット処理"}, {"event_get_gold", "AFTER"},
    {"event_battle", "AFTER"},   {"event_battle", "敵を倒した"},   {"event_special", "AFTER"},
};

// The places that the king's advice sends the player to, by land, with what is won there.
struct advised_place {
  land_type land;
  // Looked for inside a group's name, so the name may hold more than this word.
  std::string_view place;
  item_type treasure;
};
// A place word may recur under several lands, as 神殿 does, so land and word are matched together.
constexpr advised_place advised_places[] = {
    {land_type::SUN, "どうぶつ調査隊", item_type::ANIMALNOTE},
    {land_type::CLOUD, "くつろぎ像", item_type::WHISTLE_GOLD},
    {land_type::ANGEL, "グルメの塔", item_type::GLASS_GOURMET},
    {land_type::APE, "緑カエル宮殿", item_type::FROG_GLOVES},
    {land_type::SEA, "半魚人たち", item_type::UROKO_HANGYO},
    {land_type::GOAT, "白カエル宮殿", item_type::FROG_HAT},
    {land_type::HEART, "王家の墓", item_type::LIFE_CANDLE},
    {land_type::TAKO, "赤い火山", item_type::SWORD_DRAGON},
    {land_type::OWL, "青い火山", item_type::HUMMER_DRAGON},
    {land_type::CLOUD, "人面箱", item_type::BALLGOLD},
    {land_type::ANGEL, "桜の大樹", item_type::NECKLACE_PINK},
    {land_type::GOAT, "邪神像ゴールド", item_type::DEVILEYE},
    {land_type::SUN, "神殿", item_type::ANCIENT_BOOTS},
    {land_type::CLOUD, "神殿", item_type::ANCIENT_BOOK},
    {land_type::GOAT, "神殿", item_type::SHIELD_ANCIENT},
    {land_type::HEART, "神殿", item_type::SWORD_ANCIENT},
    {land_type::TAKO, "神殿", item_type::ANCIENT_STICK},
    {land_type::SEA, "神殿", item_type::ANCIENT_KAME},
    {land_type::APE, "神殿", item_type::ANCIENT_NECK},
    {land_type::ANGEL, "神殿", item_type::ANCIENT_RING},
    {land_type::MOON, "神殿", item_type::ANCIENT_MASK},
    {land_type::OWL, "神殿", item_type::ANCIENT_MEDAL},
};

// Words that rumours and the king's advice look for in the groups' names.
constexpr std::string_view place_words[] = {"火山地帯", "神殿",         "村",         "キャンプ",  "祭壇",
                                            "ひかる木", "魔法使いの丘", "マモノの穴", "古代王の像"};

// Counts UTF-8 characters by passing over continuation bytes, whose top two bits are 10. "神殿" is
// six bytes, of which two are not continuation bytes, so the result is 2. The mask gives the same
// answer whether char is signed or not.
int character_count(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// Turns UTF-8 into code points, and expects well-formed text. The lead byte gives the length and
// each following byte adds six bits: for 神, E7 A5 9E, the length is 3, the lead leaves 7, then
// 0x1E5, then 0x795E.
std::u32string decoded(std::string_view text) {
  std::u32string codes;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The test against the size keeps a sequence cut short at the end of the text from being read
    // past it.
    for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
    codes.push_back(code);
    i += length;
  }
  return codes;
}

// The labels to which a command may send the window: its own, those its dialog answers, and those it implies.
std::vector<std::string> targets_of(const mes_data& command) {
  using enum mesmode;
  // Stays empty until the switch fills it, which is why the PANEL cases can assign a whole list
  // while the others append.
  std::vector<std::string> targets;
  const auto selections = [&] {
    for (std::string_view choice : command.selections()) {
      if (!choice.empty()) targets.emplace_back(choice);
    }
  };
  switch (command.mode) {
    // These return before the shared step at the end, so their label is not taken for a jump. For
    // LABEL it is the definition that the jumps are matched against.
    case LABEL:
    case NAME_SET:
    case HINTGET: return {};
    case SELECT2:
    case SELECT3:
    case PANEL_ASK:
    case RANDOM_JUMP:
    case CLEAR_JUMP: selections(); break;
    case FINISH_JUMP:
    case BLOCK_ENABLE: targets.push_back(command.sel1); break;
    // The label carries the command's number: prm1 of 3 asks for VOICE_FAIL3.
    case VOICEMAKE: targets.push_back(fmt::format("VOICE_FAIL{}", command.prm1)); break;
    case JUDGE_HAVE_GOLD: targets.emplace_back("NOT_HAVE"); break;
    case JUDGE_DEFEAT_GUARD:
    case JUDGE_DEFEAT_GHOST: targets.emplace_back("DEFEAT_NO"); break;
    case JUDGE_BROKEN_TRESURE: targets.emplace_back("こわれたお宝なし"); break;
    case TREASURE_RECOVER: targets.emplace_back("復活完了"); break;
    case ADMOVIE: targets.emplace_back("広告無し"); break;
    case PANEL_SELL: targets = {"SOLD", "CANSEL"}; break;
    case PANEL_BUY: targets = {"BUY", "BUYALL", "OVER", "CANSEL", "NOGOLD"}; break;
    case PANEL_BUYF: targets = {"BUY", "BUYALL", "OVER", "CANSEL", "NOCOIN"}; break;
    case PANEL_FACTORY: targets = {"OK", "NG", "OVER_NG", "CANSEL"}; break;
    case PANEL_INPUT: targets.emplace_back("入力完了"); break;
    default: break;
  }
  // Reached by the modes that did not return above, including those with no case of their own, so
  // a label on such a command must exist in the script.
  if (!command.label.empty()) targets.push_back(command.label);
  return targets;
}

class checker {
 public:
  // Keeps references and copies nothing, so the content must outlive the checker. Although content
  // is const, data1 can still be changed through it, which the item box test relies on.
  explicit checker(const content_sources& content) : in(content), data1(content.data1) {}

  // Meant to be called once, since the list is moved out at the end. The tests of events, people,
  // animals and items must come before check_offers_met, because check_script fills the record
  // that it reads.
  std::vector<std::string> run() {
    check_groups();
    check_numbered_pictures();
    check_king_and_places();
    check_advice();
    check_events();
    check_people_and_animals();
    check_items_and_hints();
    check_hidden_contents();
    check_rare_events();
    check_hint_places();
    check_offers_met();
    check_enemy_poses();
    return std::move(faults);
  }

 private:
  // A row of -1 marks a fault that belongs to no single row. The finished text is also what
  // content_faults compares to drop repeats, so equal causes on different rows stay apart.
  void fault(std::string_view table, int row, std::string_view name, std::string_view cause) {
    faults.push_back(fmt::format("{} row {} ({}): {}", table, row, name, cause));
  }

  // An empty name passes, because a blank column asks for no picture. The column is named in the
  // fault so that the cell can be found.
  void need_sprite(std::string_view sheet, std::string_view name, std::string_view table, int row,
                   std::string_view row_name, std::string_view column) {
    if (name.empty() || in.sprite_in(sheet, name)) return;
    fault(table, row, row_name,
          fmt::format("{} \"{}\" is not in {}", column, name, sheet.empty() ? "any sheet" : sheet));
  }

  // Markup is stripped first, so that tags are not held against the fonts. The search stops at the
  // first missing character, which gives at most one fault for a text.
  void need_glyphs(std::string_view markup, std::string_view table, int row, std::string_view row_name) {
    for (const char32_t code : decoded(strip_markup(markup))) {
      if (code == '\n' || in.fonts.has_glyph(code)) continue;
      fault(table, row, row_name, fmt::format("no font has the character U+{:04X}", static_cast<unsigned>(code)));
      return;
    }
  }

  // Measures the text in the named text field of the prefab, through the callback given with the
  // content. Empty text is not measured.
  void need_fit(std::string_view prefab, std::string_view text_name, std::string_view markup, std::string_view table,
                int row, std::string_view row_name) {
    if (!markup.empty() && !in.fits(prefab, text_name, markup)) {
      fault(table, row, row_name, fmt::format("\"{}\" overflows {} of {}", markup, text_name, prefab));
    }
  }

  // Compiles the script as a window would play it, and looks at its pages and at the labels it may be sent to.
  void check_script(std::string_view script, std::string_view table, int row, std::string_view row_name,
                    std::vector<std::string_view> required) {
    // An empty script passes even when labels are required, so a row without a script is not told
    // that it lacks AFTER.
    if (script.empty()) return;
    need_glyphs(script, table, row, row_name);
    // Finds table names that were not replaced by their display words, such as ITEM_ followed by a
    // capital letter, and also "//". Being static, the pattern is built once and not for each
    // script.
    static const std::regex token(R"((ITEM|CAPT|EVENT)_[A-Z][A-Z0-9_]*|animal_name|//)");
    std::match_results<std::string_view::const_iterator> found;
    if (std::regex_search(script.begin(), script.end(), found, token)) {
      fault(table, row, row_name, fmt::format("leftover token {}", found.str()));
    }

    script_buffer compiled;
    // The opening tag is put in front as for a window. After a failed compile the loop below still
    // runs over whatever commands were produced, so one script may give several faults.
    if (!compile_script(compiled, "[OPEN:0]" + std::string(script), data1).sound) {
      fault(table, row, row_name, "does not compile");
    }
    // Labels and targets are gathered over the whole script and compared after the loop, because a
    // jump may go forward to a label that comes later.
    std::set<std::string, std::less<>> labels;
    std::vector<std::string> targets;
    for (const mes_data& command : compiled.commands()) {
      if (command.mode == mesmode::LABEL) labels.insert(command.label);
      const bool about_an_item = command.mode == mesmode::GET_ITEM || command.mode == mesmode::ITEM_DEC ||
                                 command.mode == mesmode::ITEM_DEC1 || command.mode == mesmode::JUDGE_HAVE_ITEM;
      // These commands are about one particular item, so NONE here means that the tag did not give
      // one.
      if (about_an_item && command.item1 == item_type::NONE) {
        fault(table, row, row_name, fmt::format("a {} tag names no item", enum_name(command.mode)));
      }
      if (command.mode == mesmode::MESSAGE) {
        // Tags become commands of their own when compiled, so a bracket still in a page's text was
        // not taken as a tag.
        if (command.sentence.find('[') != std::string::npos) {
          fault(table, row, row_name, fmt::format("a tag is left in the page \"{}\"", command.sentence));
        }
        // The pages that the game adds of its own, such as a level's gains, may be longer.
        const std::string_view page = std::string_view(command.sentence).substr(0, command.sentence.size() - 1);
        // Three newlines are allowed and the fourth is a fault. The page, less its last character,
        // must also be found word for word in the script, which is how pages added by the game are
        // let off.
        if (std::ranges::count(command.sentence, '\n') > 3 && script.find(page) != std::string_view::npos) {
          fault(table, row, row_name, fmt::format("more than three lines on the page \"{}\"", command.sentence));
        }
        // The fit is measured after the names are put in, since it is their length that the player
        // sees.
        need_fit("prefab/pf_message", "text_message", data1.replace_text(command.sentence), table, row, row_name);
      }
      for (std::string_view target : targets_of(command)) targets.emplace_back(target);
      // For the two shop panels prm1 is the row on offer, so a script that opens PANEL_BUY with
      // prm1 of 3 records the pair PANEL_BUY and 3. The other modes are recorded with 0.
      met.emplace(command.mode,
                  command.mode == mesmode::PANEL_BUY || command.mode == mesmode::PANEL_BUYF ? command.prm1 : 0);
    }
    // Required labels join the targets, so a missing one is reported in the same way as a jump to
    // nowhere.
    for (std::string_view label : required) targets.emplace_back(label);
    for (const std::string& target : targets) {
      if (!labels.contains(target)) fault(table, row, row_name, fmt::format("no label \"{}\"", target));
    }
  }

  // An enemy that fights shows itself fighting and beaten, and asleep if it can be put to sleep.
  void check_enemy_poses() {
    // A set, because one enemy may appear in several battles and needs looking at once.
    std::set<event_type> enemies;
    for (event_type event : enum_values<event_type>) {
      const event_parameter& row = data1.event_p[event];
      if (row.class_name != "event_battle") continue;
      script_buffer compiled;
      compile_script(compiled, "[OPEN:0]" + row.text, data1);
      // Tells whether the battle names its enemies, by script or by the multi_battle columns. If
      // it names none, the event is itself the enemy.
      bool listed = false;
      for (const mes_data& command : compiled.commands()) {
        if (command.mode != mesmode::SET_ENEMY) continue;
        for (std::string_view name : command.selections()) {
          // A selection that is no event name, or is NONE, adds no enemy. The battle still counts
          // as listed, because the SET_ENEMY command itself sets the flag.
          if (const auto enemy = parse_enum<event_type>(name); enemy && *enemy != NONE) enemies.insert(*enemy);
        }
        listed = true;
      }
      for (event_type enemy :
           {row.multi_battle1, row.multi_battle2, row.multi_battle3, row.multi_battle4, row.multi_battle5}) {
        if (enemy == NONE) continue;
        enemies.insert(enemy);
        listed = true;
      }
      if (!listed) enemies.insert(event);
    }
    for (event_type enemy : enemies) {
      const event_parameter& row = data1.event_p[enemy];
      // Enemies that do not attack are let off the pose test altogether.
      if (row.no_attack) continue;
      // The sleeping picture is asked for only when this is above zero; the fighting and beaten
      // ones are needed either way.
      const bool sleeps = row.battle_prm_sleep > 0;
      if (row.img_btl.empty() || row.img_aft.empty() || (sleeps && row.img_slp.empty())) {
        fault("event_param", to_int(enemy), enum_name(enemy), "an enemy without its fighting, beaten or sleeping pose");
      }
    }
  }

  // Every dialog and every row of the shops is offered by some script.
  void check_offers_met() {
    using enum mesmode;
    // Looks at the mode alone, since a dialog counts as opened whatever row was recorded with it.
    for (mesmode dialog : {PANEL_SELL, PANEL_ASK, PANEL_BUY, PANEL_BUYF, PANEL_FACTORY, PANEL_INPUT}) {
      if (std::ranges::none_of(met, [&](const auto& each) { return each.first == dialog; })) {
        fault("scripts", -1, enum_name(dialog), "no script opens this dialog");
      }
    }
    // The row numbers run from 0 to one less than the table's size and must match the prm1 values
    // kept by check_script. A row added to a shop therefore needs a script that offers it.
    for (const auto& [dialog, rows] :
         {std::pair{PANEL_BUY, gold_shop_rows().size()}, {PANEL_BUYF, frog_shop_rows().size()}}) {
      for (int row = 0; row < static_cast<int>(rows); ++row) {
        if (!met.contains({dialog, row})) {
          fault("scripts", row, enum_name(dialog), "no script offers this row of the shop");
        }
      }
    }
  }

  // Goes through the groups once, tallying as it tests each row. The tallies of wind caves and of
  // land-bound groups are judged after the loop, when they are complete.
  void check_groups() {
    std::map<std::string, int> wind_caves;
    enum_array<land_type, int> bound{};
    // Once a group without a land has been seen, no land-bound group may follow it, so the table
    // has to keep its land-bound rows first.
    bool roaming_seen = false;
    for (int g = 0; g < data::EVENTGROUPMAX; ++g) {
      const event_group_data& group = data1.event_group[g];
      const std::string row_name = group.name.empty() ? "unnamed" : group.name;
      const auto bad = [&](std::string_view cause) { fault("event_table", g, row_name, cause); };
      if (group.land == land_type::NONE) {
        roaming_seen = true;
      } else {
        if (roaming_seen) bad("a land-bound group after the roaming ones");
        ++bound[group.land];
      }
      if (character_count(group.name) > longest_group_name) bad("the name is longer than 10 characters");
      // A group that has a name or is a marking place needs a rumour kind; an unnamed group that
      // is neither may go without.
      if ((!group.name.empty() || group.marking) && group.vctype == voice_type::NONE) bad("no rumour kind");
      // The comment column is what ties wind caves together, so the two caves of a pair must have
      // the same comment and no third may share it.
      if (group.special == special_area::WINDCAVE) ++wind_caves[group.comment];
      const bool settlement = group.special == special_area::CAMP1 || group.special == special_area::CAMP2 ||
                              group.special == special_area::BLACKMARKET;
      // Camps and the black market have a lower limit than other groups, 24 events against 32.
      if (std::ssize(group.evtable) > (settlement ? most_in_a_settlement : most_events)) bad("too many events");
      for (event_type event : group.evtable) {
        if (event == NONE) bad("an event that is not one");
      }
      need_sprite(icon_sheet, group.icon, "event_table", g, row_name, "icon");
      // The group's number is part of the picture's name: field 3 needs a picture called field3.
      need_sprite(single_pictures, fmt::format("field{}", group.field), "event_table", g, row_name, "field");
      need_glyphs(group.name, "event_table", g, row_name);
      need_glyphs(group.farsight, "event_table", g, row_name);
    }
    for (const auto& [comment, count] : wind_caves) {
      if (count != 2) fault("event_table", -1, comment, fmt::format("{} wind caves share this comment", count));
    }
    for (land_type land : enum_values<land_type>) {
      if (land == land_type::NONE) continue;
      // Each land-bound group is counted as taking one area: a land of 20 areas with 15 such
      // groups leaves 5 and is a fault. The signed size matters, as a land with more groups than
      // areas gives a negative number instead of a huge one.
      if (std::ssize(areas_of_land(land)) - bound[land] < roaming_room) {
        fault("event_table", -1, data1.land_p[land].name, "leaves fewer than six areas to the roaming groups");
      }
      // The word 神殿 in the name is what makes a group a temple here, and each land must have
      // exactly one.
      const auto temples = std::ranges::count_if(data1.event_group, [&](const event_group_data& group) {
        return group.land == land && group.name.find("神殿") != std::string::npos;
      });
      if (temples != 1) fault("event_table", -1, data1.land_p[land].name, fmt::format("{} temples", temples));
    }
    for (std::string_view word : place_words) {
      if (std::ranges::none_of(data1.event_group, [&](const event_group_data& group) {
            return group.name.find(word) != std::string::npos;
          })) {
        fault("event_table", -1, word, "no group's name holds this place word");
      }
    }
  }

  void check_numbered_pictures() {
    for (const numbered_family& family : numbered_families) {
      for (int n = family.first; n <= family.last; ++n) {
        // The number is added without padding, so a leading zero has to be part of the stem.
        const std::string name = fmt::format("{}{}", family.stem, n);
        if (!in.sprite_in(family.sheet, name)) {
          fault("pictures", n, name, fmt::format("not in {}", family.sheet.empty() ? "any sheet" : family.sheet));
        }
      }
    }
  }

  void check_king_and_places() {
    const event_group_data& king = data1.event_group[king_group];
    int good = 0;
    for (event_type event : king.evtable) {
      const attribute kind = data1.event_p[event].attribute;
      if (kind == attribute::BAD) fault("event_table", king_group, king.name, "the king's group holds something bad");
      // The boxes from BOX_TUTO1 to BOX_TUTO7 are left out of the count, so they do not use up the
      // two good events that the king's group must have.
      if (kind == attribute::GOOD && !is_between(event, BOX_TUTO1, BOX_TUTO7)) ++good;
    }
    if (king.special != special_area::KING) fault("event_table", king_group, king.name, "not the king's place");
    if (good != 2) fault("event_table", king_group, king.name, fmt::format("{} good events, not two", good));
    // These are fixed rows of the group table, so reordering the table breaks this test, as it
    // does the one below.
    for (int g : {33, 19, 12, 22, 32}) {
      if (!data1.event_group[g].marking) fault("event_table", g, data1.event_group[g].name, "not a marking place");
    }
    for (int g : {22, 24, 52, 53, 54, 55, 56}) {
      // The word NONE in the column counts as no word, the same as an empty cell.
      if (data1.event_group[g].farsight == "NONE" || data1.event_group[g].farsight.empty()) {
        fault("event_table", g, data1.event_group[g].name, "no far-sight word");
      }
    }
  }

  // Whether a block of the group's area gives the item, from what it hides or through its script.
  bool gives(int group, item_type item) {
    // The answer holds for the kingdom as it is laid out now. A group with no area gives a
    // negative index, which must not reach the arrays below.
    const int a = data1.event_group2area(group);
    if (a < 0) return false;
    const auto names = [&](const std::string& script) { return std::ranges::count(handed_over(script), item) > 0; };
    for (int pos = 0; pos < block_count; ++pos) {
      const block_data& block = data1.area[a].block[pos];
      const block_data_tmp& hidden = data1.block_tmp[a][pos];
      // The item must not be NONE, since a block with NONE in one of these fields would then count
      // as giving it. Both callers pass a real item.
      if (hidden.item1 == item || hidden.item2 == item || data1.event_p[block.event1].get_item == item ||
          names(data1.event_p[block.event1].text)) {
        return true;
      }
      // A HUMAN block takes its words from the people table, with ev_param brought into the
      // table's range first.
      if (block.event1 == HUMAN && names(data1.human_p[wrapped(block.ev_param, data::HUMAN_MAX)].text)) return true;
    }
    return false;
  }

  // The items that the script hands over. Many blocks share a script, so each is compiled once.
  const std::vector<item_type>& handed_over(const std::string& script) {
    // The key is the address of the string and not its text, so pass strings that stay in the
    // tables; a temporary's address could be reused and give another script's items. The map keeps
    // its entries in place, so a returned reference stays good when later scripts are added.
    const auto [known, fresh] = handed.try_emplace(&script);
    if (!fresh) return known->second;
    script_buffer compiled;
    compile_script(compiled, "[OPEN:0]" + script, data1);
    for (const mes_data& command : compiled.commands()) {
      // Only GET_ITEM hands something over; commands that test for an item or take it away do not
      // count.
      if (command.mode == mesmode::GET_ITEM) known->second.push_back(command.item1);
    }
    return known->second;
  }

  // Each of the hour's rare visitors brings a rare treasure of its own.
  void check_rare_events() {
    std::map<item_type, event_type> brought;
    for (event_type event = R01_UNICORN; event <= R18_DORVENSK; event = enum_after(event, 1)) {
      const event_parameter& row = data1.event_p[event];
      // A copy, because adding get_item to the cached list would make later callers believe that
      // the script gives it.
      std::vector<item_type> items = handed_over(row.text);
      items.push_back(row.get_item);
      // The first item that is both a treasure and of the RARE type stands for the visitor; the
      // script's items come before get_item.
      const auto rare = std::ranges::find_if(items, [&](item_type item) {
        return data1.item_p[item].treasure_lv > 0 && data1.item_p[item].treasure_type == treasure_type::RARE;
      });
      if (rare == items.end()) {
        fault("event_param", to_int(event), enum_name(event), "brings no rare treasure");
      } else if (const auto [other, fresh] = brought.try_emplace(*rare, event); !fresh) {
        fault("event_param", to_int(event), enum_name(event),
              fmt::format("brings the same rare treasure as {}", enum_name(other->second)));
      }
    }
  }

  // A hint that says where its treasure lies says it truly: "{land}の place", or "{visitor}が 持っている。" with the
  // words that the map shows while the visitor is in the kingdom.
  void check_hint_places() {
    static const std::regex place(R"(\{([^}]*)\}の ([^\n]*)\n)");
    // Captures the visitor's name and then the words on the next line. The pattern for places
    // captures the land and the rest of its line, which must end in a newline.
    static const std::regex visitor(R"(\{([^}]*)\}が 持っている。\n\{([^}]*)\})");
    for (int n = 0; n < data::HINT_MAX; ++n) {
      const hint_parameter& hint = data1.hint_p[n];
      if (hint.item == item_type::NONE) continue;
      std::smatch found;
      const auto bad = [&](std::string_view cause) { fault("hint_param", n, hint.title, cause); };
      // The visitor form is tried first, and the place form only if that fails. A hint in neither
      // form makes no claim that can be tested here and is passed over.
      if (std::regex_search(hint.text, found, visitor)) {
        const auto event = std::ranges::find_if(enum_values<event_type>, [&](event_type each) {
          return is_between(each, R01_UNICORN, R18_DORVENSK) && data1.event_p[each].name == found.str(1);
        });
        if (event == std::end(enum_values<event_type>)) {
          bad(fmt::format("no visitor is called {}", found.str(1)));
          continue;
        }
        std::string words = data1.event_p[*event].rare_sentence;
        // The map's words may be broken over lines, while the hint is compared with spaces in
        // their place: "a\nb" in the table must be "a b" in the hint.
        std::ranges::replace(words, '\n', ' ');
        if (words != found.str(2)) bad(fmt::format("the map says \"{}\" of {}", words, found.str(1)));
        if (std::ranges::count(handed_over(data1.event_p[*event].text), hint.item) == 0) {
          bad(fmt::format("{} does not hand over {}", found.str(1), enum_name(hint.item)));
        }
      } else if (std::regex_search(hint.text, found, place)) {
        const auto land = std::ranges::find(data1.land_p, found.str(1), &land_parameter::name);
        if (land == data1.land_p.end()) {
          bad(fmt::format("no land is called {}", found.str(1)));
          continue;
        }
        // The position in land_p serves as the land's enum value, so that table must stay in the
        // order of land_type.
        const land_type where = static_cast<land_type>(land - data1.land_p.begin());
        bool given = false;
        for (int g = 0; g < data::EVENTGROUPMAX; ++g) {
          const event_group_data& group = data1.event_group[g];
          // Here the group's name is looked for in the hint, the reverse of check_advice. Unnamed
          // groups must be skipped, as an empty name is found in any text. When the hint names
          // several places, it is enough that one of them gives the item.
          if (group.land == where && !group.name.empty() && found.str(2).find(group.name) != std::string::npos) {
            given |= gives(g, hint.item);
          }
        }
        if (!given) {
          bad(fmt::format("no place named in \"{}\" of {} gives {}", found.str(2), found.str(1), enum_name(hint.item)));
        }
      }
    }
  }

  void check_advice() {
    for (const advised_place& advised : advised_places) {
      const auto holds = [&](const event_group_data& group) {
        return group.land == advised.land && group.name.find(advised.place) != std::string::npos;
      };
      // Takes the first group that fits, so a second one in the same land with the same word is
      // not asked whether it gives the treasure.
      const auto place = std::ranges::find_if(data1.event_group, holds);
      const std::string where = fmt::format("{}の{}", data1.land_p[advised.land].name, advised.place);
      if (place == data1.event_group.end()) {
        fault("event_table", -1, where, "no such place in that land");
      } else if (const int g = static_cast<int>(place - data1.event_group.begin()); !gives(g, advised.treasure)) {
        fault("event_table", g, where, fmt::format("gives no {}", enum_name(advised.treasure)));
      }
    }
  }

  void check_events() {
    for (event_type event : enum_values<event_type>) {
      const event_parameter& row = data1.event_p[event];
      const std::string name(enum_name(event));
      // Events from RE_E02 on and rows without a class are not tested, so their scripts do not
      // count towards the dialogs met either.
      if (event >= RE_E02 || row.class_name.empty() || row.class_name == "NONE") continue;
      const bool landmark = is_between(event, CHIKEI_TREE1, CHIKEI_JASHIN2) && event != TOMB_NONE;
      const bool person = is_between(event, HUMAN, R18_DORVENSK);
      if ((landmark || person) && row.attribute == attribute::NONE) {
        fault("event_param", to_int(event), name, "attribute NONE");
      }

      std::vector<std::string_view> required;
      for (const kind_label& each : kind_labels) {
        if (each.class_name == row.class_name) required.push_back(each.label);
      }
      // An event that gives an item or gold and needs a key must also have somewhere to go while
      // it is locked.
      if (row.key != item_type::NONE && (row.class_name == "event_get_item" || row.class_name == "event_get_gold")) {
        required.push_back("LOCK");
      }
      check_script(row.text, "event_param", to_int(event), name, required);
      need_glyphs(row.name, "event_param", to_int(event), name);
      need_glyphs(row.rare_sentence, "event_param", to_int(event), name);
      for (const std::string* picture : {&row.map_icon1, &row.map_icon2, &row.img_nml1, &row.img_nml2, &row.img_nml3,
                                         &row.img_nml4, &row.img_nml5, &row.img_btl, &row.img_slp, &row.img_aft}) {
        need_sprite(any_sheet, *picture, "event_param", to_int(event), name, "a figure or icon");
      }
      need_sprite(back_sheet, row.img_ground, "event_param", to_int(event), name, "img_back");
      // Comes after the picture loop, which has already reported a missing map_icon1, so the
      // method can return quietly when there is none.
      check_landmark_picture(event);
    }
  }

  // A landmark is drawn once, at the centre of its top-left block, and covers its width in blocks.
  void check_landmark_picture(event_type event) {
    constexpr float side = 80;
    const event_parameter& row = data1.event_p[event];
    if (row.map_w * row.map_h <= 1 || row.map_icon1.empty()) return;
    const sprite* picture = in.sprite_in(any_sheet, row.map_icon1);
    if (!picture) return;
    // The vertical part is counted from the lower edge. For a landmark 2 wide and 3 high the pivot
    // is 40 across and 240 less 40, or 200, up.
    const vec2 pivot{side / 2, side * row.map_h - side / 2};
    // The width must match exactly, but the picture may be taller than its blocks and rise above
    // them. The expected values are whole numbers, so comparing floats for equality works here.
    if (picture->pivot != pivot || picture->size.x != side * row.map_w || picture->size.y < side * row.map_h) {
      fault("event_param", to_int(event), enum_name(event),
            fmt::format("\"{}\" does not cover {} by {} blocks from the centre of its top-left one", row.map_icon1,
                        row.map_w, row.map_h));
    }
  }

  void check_people_and_animals() {
    // The kinds of event that are played by a person of the people table.
    for (event_type kind : enum_values<event_type>) {
      const bool played_by_people = is_between(kind, HU_ANIM_R, SHOP_JEWEL) || is_between(kind, WOODMAN1, SHOP_URANAI);
      // One person linked to the kind is enough, and a kind with nobody is reported without a row,
      // since there is no row to point at.
      if (played_by_people &&
          std::ranges::find(data1.human_p, kind, &human_parameter::ev_link) == data1.human_p.end()) {
        fault("human_param", -1, enum_name(kind), "nobody plays this kind of event");
      }
    }
    for (int n = 0; n < data::HUMAN_MAX; ++n) {
      const human_parameter& person = data1.human_p[n];
      // A row linked to no event is taken as unused, and its other columns are not looked at.
      if (person.ev_link == NONE) continue;
      check_script(person.text, "human_param", n, person.name, {"AFTER"});
      need_glyphs(person.name + person.voice_suffix, "human_param", n, person.name);
      need_fit("prefab/pf_message", "text_name", person.name, "human_param", n, person.name);
      need_sprite(icon_sheet, person.icon, "human_param", n, person.name, "icon");
      need_sprite(any_sheet, person.img_nml1, "human_param", n, person.name, "img_nml1");
      need_sprite(any_sheet, person.img_nml2, "human_param", n, person.name, "img_nml2");
      need_sprite(back_sheet, person.img_back, "human_param", n, person.name, "img_back");
    }
    for (int n = 0; n < data::ANIMAL_MAX; ++n) {
      const animal_parameter& animal = data1.animal_p[n];
      check_script(animal.text1, "animal_param", n, animal.name_non_rich, {"AFTER"});
      need_fit("prefab/pf_animal_one", "text_name", animal.name_non_rich, "animal_param", n, animal.name_non_rich);
      need_sprite(icon_sheet, animal.icon, "animal_param", n, animal.name_non_rich, "icon");
      need_sprite(any_sheet, animal.img_npc, "animal_param", n, animal.name_non_rich, "img_npc");
      need_sprite(back_sheet, animal.img_back, "animal_param", n, animal.name_non_rich, "img_back");
    }
  }

  void check_items_and_hints() {
    for (item_type item : enum_values<item_type>) {
      const item_parameter& row = data1.item_p[item];
      const std::string name(enum_name(item));
      // The placeholder NONE and the items from RE_I01 on are left out of these tests.
      if (item == item_type::NONE || item >= item_type::RE_I01) continue;
      need_sprite(any_sheet, row.img, "item_param", to_int(item), name, "img");
      need_glyphs(row.dispname + row.caption, "item_param", to_int(item), name);
      check_script(row.script_item, "item_param", to_int(item), name, {});
      need_fit("prefab/pf_btn_buy", "item_name", row.dispname, "item_param", to_int(item), name);
      need_fit("prefab/pf_btn_treasure", "text_name", row.dispname, "item_param", to_int(item), name);
      check_decorations(row.script_panel, "item_param", to_int(item), name);
    }
    // A player who holds everything sees every page of the item box at its fullest.
    const player_status kept = data1.player1;
    // The pages are built from what the player holds, so one of each is given before counting. The
    // copy is put back right after the loop, as the data must be left as it was found.
    data1.player1.item_have.fill(1);
    data1.player1.treasure.fill(1);
    for (int page = 0; page < box_pages; ++page) {
      if (const auto shown = std::ssize(items_on_page(data1, page)); shown > most_on_a_page) {
        fault("item_param", -1, item_page_titles[page], fmt::format("{} items on one page of the item box", shown));
      }
      if (const auto shown = std::ssize(treasures_on_page(data1, page)); shown > most_on_a_page) {
        fault("item_param", -1, treasure_page_titles[page], fmt::format("{} treasures of one kind", shown));
      }
    }
    data1.player1 = kept;
    std::set<std::string> titles;
    for (int n = 0; n < data::HINT_MAX; ++n) {
      const hint_parameter& hint = data1.hint_p[n];
      if (hint.type == hint_type::NONE) {
        // Unlike the people table, the hint table may have no unused rows, so a gap in it is
        // itself a fault.
        fault("hint_param", n, "", "no hint");
        continue;
      }
      // The insert fails when the title is already there, so the fault falls on the later of two
      // hints with one title.
      if (!titles.insert(hint.title).second) fault("hint_param", n, hint.title, "the title is used twice");
      need_glyphs(hint.title, "hint_param", n, hint.title);
      need_fit("prefab/pf_hint", "title", hint.title, "hint_param", n, hint.title);
      check_decorations(hint.text, "hint_param", n, hint.title);
    }
  }

  void check_decorations(std::string_view decorated, std::string_view table, int row, std::string_view name) {
    if (decorated.empty()) return;
    // Item names are put in first, so that the tests below see the text with its words and not the
    // table's names.
    std::string text(data1.replace_item(std::string(decorated)));
    std::vector<std::string> lacking;
    // The names of missing pictures are gathered during the replacement and reported after it,
    // each with the row it came from.
    replace_inline_tags(text, [&](std::string_view picture) {
      const sprite* found = in.sprite_in(any_sheet, picture);
      if (!found) lacking.emplace_back(picture);
      return found;
    });
    for (const std::string& picture : lacking) {
      fault(table, row, name, fmt::format("\"{}\" is not in any sheet", picture));
    }
    need_glyphs(text, table, row, name);
    // Like the pattern in check_script, but without animal_name, which is not looked for in these
    // texts.
    static const std::regex token(R"((ITEM|CAPT|EVENT)_[A-Z][A-Z0-9_]*|//)");
    std::smatch found;
    if (std::regex_search(text, found, token)) fault(table, row, name, fmt::format("leftover token {}", found.str()));
  }

  // What a rumour may show of each block, in the kingdom as it stands now.
  void check_hidden_contents() {
    const event_group_data& first = data1.event_group[0];
    for (int a = 0; a < data::AREAMAX; ++a) {
      const area_data& area = data1.area[a];
      for (int pos = 0; pos < block_count; ++pos) {
        const block_data_tmp& hidden = data1.block_tmp[a][pos];
        const block_data& block = area.block[pos];
        // The test for an empty table guards the read of its first event. In areas of group 0 that
        // event must have no rumour.
        if (area.event_group == 0 && !first.evtable.empty() && block.event1 == first.evtable[0] &&
            hidden.vc_type != voice_type::NONE) {
          fault("event_table", 0, first.name, "the first event has a rumour");
        }
        // A block without a rumour, or with a rumour that has no picture, needs nothing from the
        // icon sheet.
        if (hidden.vc_type == voice_type::NONE || hidden.vc_img.empty()) continue;
        if (!in.sprite_in(icon_sheet, hidden.vc_img)) {
          fault("event_param", to_int(block.event1), enum_name(block.event1),
                fmt::format("its rumour's picture \"{}\" is not in {}", hidden.vc_img, icon_sheet));
        }
      }
    }
  }

  const content_sources& in;
  data& data1;
  std::vector<std::string> faults;
  // From a script's address in the tables to the items it gives, an empty list included, so that a
  // script giving nothing is not compiled again either.
  std::map<const std::string*, std::vector<item_type>> handed;
  std::set<std::pair<mesmode, int>> met;  // the dialogs opened, with the shop rows
};

}  // namespace

// The checker is a temporary that lives until run has handed over its list, so nothing of it is
// left afterwards. An empty result means that no test found a fault.
std::vector<std::string> content_faults(const content_sources& content) {
  std::vector<std::string> faults = checker(content).run();
  // One fault is enough to tell of each cause.
  std::ranges::sort(faults);
  // unique drops equal neighbours only, so the sort has to come first. The order is that of the
  // text, which puts row 10 before row 2.
  faults.erase(std::ranges::unique(faults).begin(), faults.end());
  return faults;
}

}  // namespace orvanta
