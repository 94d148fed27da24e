// The shipped tables and pictures as the game will meet them, and what becomes of the window when scripts are garbled.
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "platform/device/device_clock.h"
#include "platform/store/memory_save_store.h"
#include "script/content_check.h"
#include "script/script_tags.h"
#include "script/window_fixture.h"

namespace orvanta {
namespace {

// Every fault is named with its table, row and cause.
struct shipped_content : message_window {
  std::vector<std::string> faults() { return content_faults(sources); }

  bool fits(std::string_view prefab, std::string_view name, std::string_view markup) {
    // try_emplace leaves a null pointer for a new key and fresh tells that it did, so the prefab
    // is instantiated at its first use and the same instance serves all later texts.
    auto [made, fresh] = prefabs.try_emplace(std::string(prefab));
    if (fresh) made->second = &game->played().stage1.instantiate(prefab);
    text& sheet = made->second->find<text>(name);
    sheet.set(markup);
    return !sheet.layout().overflow;
  }

  // An empty key means that the sheet is not known: the five are searched in the order of the
  // list, and the first that has the name wins. With a key, that sheet alone counts.
  const sprite* sprite_in(std::string_view key, std::string_view name) {
    const asset_store& assets = game->played().assets;
    const auto in_sheet = [&](std::string_view each) {
      const sprite_sheet* sheet = assets.sheet(each);
      return sheet ? sheet->find(name) : nullptr;
    };
    if (!key.empty()) return in_sheet(key);
    for (const char* each : {"zhul_sheet2", "zhul_sheet3", "zhul_sheet4", "zhul_sheet5", "zhul_sheet1"}) {
      if (const sprite* found = in_sheet(each)) return found;
    }
    return nullptr;
  }

  // Looks for the cause as a substring of a single fault. A failure tells how many faults there
  // were, so that silence can be told from a different complaint.
  testing::AssertionResult finds(std::string_view cause) {
    const std::vector<std::string> found = faults();
    for (const std::string& each : found) {
      if (each.find(cause) != std::string::npos) return testing::AssertionSuccess() << each;
    }
    return testing::AssertionFailure() << found.size() << " faults, none of them: " << cause;
  }

  std::map<std::string, object*> prefabs;
  content_sources sources{data1(), [this](std::string_view key, std::string_view name) { return sprite_in(key, name); },
                          game->played().fonts,
                          [this](std::string_view prefab, std::string_view name, std::string_view markup) {
                            return fits(prefab, name, markup);
                          }};
};

// The tables as loaded by the game, and the kingdom that they make over two days of renewals.
TEST_F(shipped_content, loads_and_renews_without_a_logged_fault) {
  std::vector<std::string> logged;
  logger log{[&](log_level level, std::string_view line) {
    if (level != log_level::trace || line.starts_with("error")) logged.emplace_back(line);
  }};
  random_source random{3};
  simulated_clock clock{*to_date_time({2026, 1, 1, 0, 30})};
  memory_save_store store;
  data fresh{log, random, clock, store, tables_in_folder(options.find_assets()), "device"};
  fresh.start_up();
  // The renewal comes before the step of the clock, so the first falls on the start time of 0:30
  // and the 48th on 23:30 of the next day. The run thus passes one midnight between two renewals.
  for (int hour = 0; hour < 48; ++hour) {
    fresh.data_renew_in_mist();
    clock.advance(std::chrono::hours(1));
  }
  EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(shipped_content, holds_what_the_code_assumes_and_every_picture_and_character_it_shows) {
  const std::vector<std::string> found = faults();
  EXPECT_TRUE(found.empty()) << fmt::format("{} faults:\n{}", found.size(), fmt::join(found, "\n"));
}

// Guards the check itself: if it stopped noticing a kind of fault, the test of the shipped tables
// would go on passing and tell nobody.
TEST_F(shipped_content, names_the_row_and_cause_of_each_broken_assumption) {
  using enum event_type;
  const struct {
    std::string cause;
    std::function<void(data&)> breaking;
  } cases[] = {
      {"event_table row 5 (", [](data& d) { d.event_group[5].evtable.push_back(DEVIL1); }},
      {"something bad", [](data& d) { d.event_group[5].evtable.push_back(DEVIL1); }},
      {"row 19 (", [](data& d) { d.event_group[19].marking = false; }},
      {"no far-sight word", [](data& d) { d.event_group[53].farsight = "NONE"; }},
      {"a land-bound group after the roaming ones", [](data& d) { d.event_group[195].land = land_type::SEA; }},
      {"2 temples", [](data& d) { d.event_group[190] = d.event_group[d.evgroup_number_at_temple()]; }},
      {"longer than 10 characters", [](data& d) { d.event_group[40].name = "とてもとてもながいなまえの村"; }},
      {"no rumour kind", [](data& d) { d.event_group[40].vctype = voice_type::NONE; }},
      {"wind caves share",
       [](data& d) {
         // The first wind cave found is changed and the lambda returns at once; changing them all
         // alike would leave their comments equal. The cast to void lets a return statement in a
         // function without a result carry the expression.
         for (event_group_data& g : d.event_group) {
           if (g.special == special_area::WINDCAVE) return void(g.comment += "x");
         }
       }},
      {"too many events", [](data& d) { d.event_group[60].evtable.resize(33, TREECOM); }},
      {"attribute NONE", [](data& d) { d.event_p[CHIKEI_SAKURA].attribute = attribute::NONE; }},
      {"no label \"AFTER\"", [](data& d) { d.event_p[DEVIL1].text = "[LB:敵を倒した]やった[END]"; }},
      {"no label \"VOICE_FAIL1\"", [](data& d) { d.human_p[0].text += "[VoiceMake1:RARE][LB:AFTER]"; }},
      {"no label \"いいえ\"", [](data& d) { d.human_p[0].text = "[SELECT:はい|いいえ][LB:はい][LB:AFTER]"; }},
      {"no label \"NOCOIN\"",
       [](data& d) {
         // Four of the five results listed for PANEL_BUYF in destinations have a label here, and
         // AFTER is there as well, so NOCOIN is the one that is lacking.
         d.human_p[0].text =
             "[PANEL_BUYF:0][LB:BUY][LB:BUYALL][LB:OVER]"
             "[LB:CANSEL][LB:AFTER]";
       }},
      {"a tag is left in the page", [](data& d) { d.event_p[TREECOM].text = "[NO_SUCH_TAG]"; }},
      {"does not compile", [](data& d) { d.event_p[TREECOM].text = "[SE:LOUD]"; }},
      {"a GET_ITEM tag names no item", [](data& d) { d.event_p[TREECOM].text = "[GET_ITEM:SWORD9|1]"; }},
      {"leftover token ITEM_SWORD9", [](data& d) { d.event_p[TREECOM].text += "ITEM_SWORD9"; }},
      {"more than three lines", [](data& d) { d.event_p[TREECOM].text = "一\n二\n三\n四[ENTER]"; }},
      {"overflows text_message", [](data& d) { d.event_p[TREECOM].text = std::string(100 * 3, 'w') + "[ENTER]"; }},
      {"overflows item_name of prefab/pf_btn_buy",
       [](data& d) { d.item_p[item_type::SWORD1].dispname = "とてもながいなまえのけんとたて"; }},
      {"U+2603", [](data& d) { d.item_p[item_type::SWORD1].caption = "\u2603"; }},
      {"icon \"no_face\" is not in zhul_sheet1", [](data& d) { d.human_p[0].icon = "no_face"; }},
      {"img_back \"no_back\" is not in zhul_sheet_back", [](data& d) { d.event_p[TREECOM].img_ground = "no_back"; }},
      {"\"no_item\" is not in any sheet", [](data& d) { d.item_p[item_type::SWORD1].img = "no_item"; }},
      {"its rumour's picture",
       [](data& d) {
         for (animal_parameter& animal : d.animal_p) animal.icon = "no_paw";
       }},
      {"brings the same rare treasure as R01_UNICORN",
       [](data& d) { d.event_p[R02_KAPPA].text = d.event_p[R01_UNICORN].text; }},
      {"the map says \"x\" of ユニコーン", [](data& d) { d.event_p[R01_UNICORN].rare_sentence = "x"; }},
      {"of 海の森 gives ANCIENT_BOOTS",
       [](data& d) {
         // The 12 is a count of bytes: the four characters of the old name take three bytes each
         // in UTF-8. If the hint no longer held that name, find would give npos and replace would
         // throw, so a rewritten hint is noticed here.
         for (hint_parameter& hint : d.hint_p) {
           if (hint.item == item_type::ANCIENT_BOOTS) hint.text.replace(hint.text.find("太陽の森"), 12, "海の森");
         }
       }},
      {"field \"field99\" is not in pictures", [](data& d) { d.event_group[7].field = 99; }},
      {"does not cover 4 by 3 blocks", [](data& d) { d.event_p[CHIKEI_HILL].map_icon1 = "land_king"; }},
      {"SHOP_URANAI): nobody plays",
       [](data& d) {
         for (human_parameter& person : d.human_p) {
           if (person.ev_link == SHOP_URANAI) person.ev_link = HU_OTHER;
         }
       }},
      {"row 13 (PANEL_BUY): no script offers",
       [](data& d) {
         for (human_parameter& person : d.human_p) {
           // Offset 12 is the second digit: "[PANEL_BUY:" takes 0 to 10, the 1 is at 11 and the 3
           // at 12, so 13 becomes 12. The search starts from the front each time and ends because
           // a changed tag no longer matches.
           for (std::size_t at; (at = person.text.find("[PANEL_BUY:13]")) != std::string::npos;)
             person.text[at + 12] = '2';
         }
         for (event_parameter& event : d.event_p) {
           for (std::size_t at; (at = event.text.find("[PANEL_BUY:13]")) != std::string::npos;)
             event.text[at + 12] = '2';
         }
       }},
      {"DEVIL1): an enemy without", [](data& d) { d.event_p[DEVIL1].img_slp.clear(); }},
      {"GHOST1): an enemy without", [](data& d) { d.event_p[GHOST1].img_aft.clear(); }},
      {"the title is used twice", [](data& d) { d.hint_p[1].title = d.hint_p[0].title; }},
      {"items on one page",
       [](data& d) {
         for (item_parameter& item : d.item_p) item.disptype = disp_type::ITEM;
       }},
      {"treasures of one kind",
       [](data& d) {
         for (item_parameter& item : d.item_p) item.treasure_type = treasure_type::MORI;
       }},
      {"gives no ANCIENT_BOOTS", [](data& d) { d.event_p[CHIKEI_TEMPLE_BOOTS].text = "[LB:AFTER]"; }},
      {"no such place in that land",
       [](data& d) { d.event_group[d.evgroup_number("赤い火山")].land = land_type::SEA; }},
  };
  data& tables = data1();
  // Deduction makes this a tuple of values, so it holds full copies. The tie further down makes a
  // tuple of references in the same order, and assigning to that writes the copies back into the
  // live tables. A table that a new case alters must be named in both, or its damage stays for the
  // cases after it.
  const auto pristine =
      std::tuple(tables.event_group, tables.event_p, tables.item_p, tables.animal_p, tables.human_p, tables.hint_p);
  for (const auto& each : cases) {
    each.breaking(tables);
    // Called after each change and before the check, so that what it makes is not left over from
    // the case before. The restoring below does not call it.
    tables.make_block_tmp();
    EXPECT_TRUE(finds(each.cause)) << each.cause;
    std::tie(tables.event_group, tables.event_p, tables.item_p, tables.animal_p, tables.human_p, tables.hint_p) =
        pristine;
  }
}

// Supplies the scripts, whole or damaged, and a player for them that needs no knowledge of what
// they do. random_tag and mutated draw from dice, and play_blindly also notes in played which
// commands came up.
struct script_content : message_window {
  std::vector<std::string> shipped_scripts() {
    std::vector<std::string> scripts;
    for (const event_parameter& event : data1().event_p) scripts.push_back(event.text);
    for (const human_parameter& person : data1().human_p) scripts.push_back(person.text);
    for (const animal_parameter& animal : data1().animal_p) scripts.push_back(animal.text1);
    std::erase(scripts, "");
    return scripts;
  }

  int below(std::size_t limit) { return dice.range(0, static_cast<int>(limit)); }

  std::string random_tag() {
    // Among them are the ends of the 32-bit range, a number beyond it, words that some tags take,
    // the first two bytes of a three-byte character, and markup with a brace left open.
    constexpr const char* arguments[] = {
        "",  "0",   "1",    "13",   "71",     "2147483647", "-2147483648", "99999999999",
        "a", "CL1", "GOLD", "ROCK", "SWORD1", "BOX",        "\xE3\x81",    "<size=9>{"};
    std::string tag(script_tags()[below(script_tags().size())].key);
    if (tag.ends_with(']')) return tag;
    // Adds none to five arguments with a bar after each, then takes off the last bar: 1 and GOLD
    // give "1|GOLD|" and so "1|GOLD]". An empty argument keeps its bar when another follows, so
    // gaps between bars are tried too.
    for (int more = below(6); more > 0; --more) tag.append(arguments[below(std::size(arguments))]).append("|");
    if (tag.ends_with('|')) tag.pop_back();
    return tag + "]";
  }

  std::string mutated(std::string text) {
    for (int changes = 1 + below(4); changes > 0; --changes) {
      const int at = below(text.size());
      switch (below(3)) {
        case 0: text.erase(at, below(12)); break;
        // The literal has eight characters before its terminator, which is why the draw is below
        // 8. The last, 0xFF, occurs in no valid UTF-8.
        case 1: text.insert(at, 1, "[]|:<>\n\xFF"[below(8)]); break;
        // The tag goes in front of the next bracket, where a command is likely to begin. When
        // there is none, find gives npos and min turns that into the end of the text.
        default: text.insert(std::min(text.find('[', at), text.size()), random_tag());
      }
    }
    return text;
  }

  // Holds a finger down, and now and then presses a button of the window.
  void play_blindly(int frames) {
    // The budget is counted in rounds of 30 frames, 29 with the finger down and one after its
    // release, so 450 gives at most 15 rounds. What a tap takes is not counted, and an end is
    // noticed only between rounds.
    for (int frame = 0; frame < frames && !data1().messege_end; frame += 30) {
      game->touch({{0, 420}});
      for (int held = 1; held < 30; ++held) {
        // disp_line equals cnt_line when all commands are done, and there is no command to read
        // then.
        if (window->disp_line < window->cnt_line) played.insert(window->messagedata[window->disp_line].mode);
        game->step();
      }
      game->touch({});
      game->step();
      std::vector<reachable_button> buttons = game->buttons();
      std::erase_if(buttons, [this](const reachable_button& each) { return !window->self.try_find(each.name); });
      if (!buttons.empty()) game->tap(buttons[below(buttons.size())].centre);
    }
  }

  random_source dice{7};
  std::set<mesmode> played;
};

TEST_F(script_content, every_shipped_script_compiles_and_its_pages_fit_the_window) {
  text& sheet = window->self.find<text>("text_message");
  const std::vector<std::string> scripts = shipped_scripts();
  ASSERT_GT(scripts.size(), 200u);
  script_buffer compiled;
  for (const std::string& script : scripts) {
    EXPECT_TRUE(compile_script(compiled, "[OPEN:0]" + script, data1()).sound) << script;
    for (const mes_data& command : compiled.commands()) {
      if (command.mode != mesmode::MESSAGE) continue;
      EXPECT_EQ(command.sentence.find('['), command.sentence.npos) << command.sentence;
      sheet.set(data1().replace_text(command.sentence));
      EXPECT_FALSE(sheet.layout().overflow) << command.sentence;
    }
  }
}

// The labels that a command may go to. A script that lacks one ends its event early.
std::vector<std::string> destinations(const mes_data& command) {
  using enum mesmode;
  // Unused places are skipped, so a PANEL_ASK with two answers asks for two labels although it has
  // room for four.
  const auto options = [&](int count) {
    std::vector<std::string> given;
    const auto offered = command.selections();
    for (int i = 0; i < count; ++i) {
      if (!offered[i].empty()) given.emplace_back(offered[i]);
    }
    return given;
  };
  switch (command.mode) {
    case JUMP:
    case CNT_JUMP2:
    case JUDGE_HAVE_ITEM:
    case JUDGE_ITEM2:
    case MARK_TEMPLE:
    case MARK_SPECIAL:
    case ANIMAL10:
    case ANIMAL30:
    case FROGFIRST:
    case TUTORIAL:
    case ANCIENT_COMP:
    case ADCHECK: return {command.label};
    case FINISH_JUMP:
    case BLOCK_ENABLE: return {command.sel1};
    case SELECT2: return options(2);
    case SELECT3: return options(3);
    case CLEAR_JUMP:
    case PANEL_ASK: return options(4);
    case RANDOM_JUMP: return options(5);
    case JUDGE_HAVE_GOLD: return {"NOT_HAVE"};
    case JUDGE_DEFEAT_GUARD:
    case JUDGE_DEFEAT_GHOST: return {"DEFEAT_NO"};
    case JUDGE_BROKEN_TRESURE: return {"こわれたお宝なし"};
    case TREASURE_RECOVER: return {"復活完了"};
    case ADMOVIE: return {"広告無し"};
    case VOICEMAKE: return {fmt::format("VOICE_FAIL{}", command.prm1)};
    case PANEL_BUY: return {"BUY", "BUYALL", "NOGOLD", "OVER", "CANSEL"};
    case PANEL_BUYF: return {"BUY", "BUYALL", "NOCOIN", "OVER", "CANSEL"};
    case PANEL_SELL: return {"SOLD", "CANSEL"};
    case PANEL_FACTORY: return {"OK", "OVER_NG", "NG", "CANSEL"};
    case PANEL_INPUT: return {"入力完了"};
    default: return {};
  }
}

TEST_F(script_content, every_shipped_script_holds_every_label_it_may_go_to) {
  script_buffer compiled;
  int checked = 0;
  for (const std::string& script : shipped_scripts()) {
    compile_script(compiled, "[OPEN:0]" + script, data1());
    for (const mes_data& command : compiled.commands()) {
      for (const std::string& label : destinations(command)) {
        EXPECT_TRUE(compiled.find_label(label)) << label << " in " << script;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 500);
}

// The battle tells of up to five sleepers at once, one a line, and the level-up pages give four lines.
TEST_F(script_content, five_lines_of_the_longest_names_fit_the_window) {
  std::vector<std::string> names;
  for (const event_parameter& event : data1().event_p) {
    if (event.class_name == "event_battle") names.push_back(event.name);
  }
  // Sorted by characters, longest first; bytes would favour kana, at three each, over plain
  // letters.
  std::ranges::sort(names, std::greater{}, [](const std::string& name) { return decode_utf8(name).size(); });
  ASSERT_GE(names.size(), 5u);
  std::string page;
  for (int line = 0; line < 5; ++line) page += names[line] + (line == 0 ? "は目をさました\n" : "はねむっている\n");

  text& sheet = window->self.find<text>("text_message");
  sheet.set(page);
  std::set<float> baselines;
  for (const placed_character& each : sheet.layout().characters) baselines.insert(each.pen.y);
  EXPECT_EQ(baselines.size(), 5u) << page;
  EXPECT_FALSE(sheet.layout().overflow) << page;
  // A sixth line must overflow, which shows that the measure works and that five is the limit.
  sheet.set(page + "one line too many\n");
  EXPECT_TRUE(sheet.layout().overflow);
}

// This one is for the sanitizers above all.
TEST_F(script_content, random_and_mutated_scripts_leave_the_window_in_working_order) {
  data1().stop_mist_start = true;
  const std::vector<std::string> scripts = shipped_scripts();
  for (int round = 0; round < 2000; ++round) {
    std::string script;
    if (round % 2 == 0) {
      script = mutated(scripts[below(scripts.size())]);
    } else {
      // Only tags that compile, or hardly anything would be played.
      script_buffer trial;
      // Each sound tag is added to trial as well as to script, so cnt_line tells how many commands
      // the script will have. A tag that fails is left out of the script.
      while (trial.cnt_line < 20) {
        const std::string tag = random_tag();
        if (compile_script(trial, tag, data1()).sound) script += tag;
      }
    }
    // Now and then as text for a window that has closed, which may well have nothing to play.
    if (round % 3 == 2 && data1().messege_end) {
      // Rounds 2, 5, 8 and so on come here if the window has ended, even and odd ones alike, so
      // both kinds of script are tried this way.
      window->add_text(script);
      game->step();
    } else {
      start(script);
    }
    play_blindly(450);
    // The position may be one past the end, but the line below allows that only to a window that
    // has ended.
    ASSERT_LE(window->disp_line, window->cnt_line + 1) << script;
    ASSERT_TRUE(window->disp_line <= window->cnt_line || data1().messege_end) << "idle but not ended: " << script;
    game->lines.clear();
  }
  // At most four kinds of command may have stayed unplayed; more would mean that the random
  // scripts no longer reach what they are meant to try.
  EXPECT_GT(std::ssize(played), enum_count<mesmode> - 5);
  EXPECT_EQ(labels_of("[JUMP:b][LB:a][LB:b]"), "b");
}

}  // namespace
}  // namespace orvanta
