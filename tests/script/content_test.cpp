// The shipped scripts, and what becomes of the window when they are garbled.
#include <set>

#include "script/script_tags.h"
#include "script/window_fixture.h"

namespace orvanta {
namespace {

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
    constexpr const char* arguments[] = {
        "",  "0",   "1",    "13",   "71",     "2147483647", "-2147483648", "99999999999",
        "a", "CL1", "GOLD", "ROCK", "SWORD1", "BOX",        "\xE3\x81",    "<size=9>{"};
    std::string tag(script_tags()[below(script_tags().size())].key);
    if (tag.ends_with(']')) return tag;
    for (int more = below(6); more > 0; --more) tag.append(arguments[below(std::size(arguments))]).append("|");
    if (tag.ends_with('|')) tag.pop_back();
    return tag + "]";
  }

  std::string mutated(std::string text) {
    for (int changes = 1 + below(4); changes > 0; --changes) {
      const int at = below(text.size());
      switch (below(3)) {
        case 0: text.erase(at, below(12)); break;
        case 1: text.insert(at, 1, "[]|:<>\n\xFF"[below(8)]); break;
        default: text.insert(std::min(text.find('[', at), text.size()), random_tag());
      }
    }
    return text;
  }

  // Holds a finger down, and now and then presses a button of the window.
  void play_blindly(int frames) {
    for (int frame = 0; frame < frames && !data1().messege_end; frame += 30) {
      game->touch({{0, 420}});
      for (int held = 1; held < 30; ++held) {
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
      while (trial.cnt_line < 20) {
        const std::string tag = random_tag();
        if (compile_script(trial, tag, data1()).sound) script += tag;
      }
    }
    // Now and then as text for a window that has closed, which may well have nothing to play.
    if (round % 3 == 2 && data1().messege_end) {
      window->add_text(script);
      game->step();
    } else {
      start(script);
    }
    play_blindly(450);
    ASSERT_LE(window->disp_line, window->cnt_line + 1) << script;
    ASSERT_TRUE(window->disp_line <= window->cnt_line || data1().messege_end) << "idle but not ended: " << script;
    game->lines.clear();
  }
  EXPECT_GT(std::ssize(played), enum_count<mesmode> - 5);
  EXPECT_EQ(labels_of("[JUMP:b][LB:a][LB:b]"), "b");
}

}  // namespace
}  // namespace orvanta
