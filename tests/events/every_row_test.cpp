// Every event, person and animal of the shipped tables, played through touches to its end down each of its choices
// (every answer, every offer of a shop or none, every recipe of the workshop on whichever page, the king's name left as
// it is or typed in, a key used or kept, and each battle fought, fled, burnt, slept and fed through, or left in smoke,
// wave after wave), with three packs: an empty one; one well stocked with every item, gold, the best gear for the foe,
// every place met and ten animals surveyed; and that one with every treasure and animal besides. Each path must come
// back to the field at rest with no error logged, no asset missing, the block open or finished, no count below zero, a
// heap or box that is taken giving what it holds, nothing more from a finished block and no free reward that can be
// taken again and again. A script that counts the battles won must be left after each count it tells apart. The
// scenery, which has no event, is only opened and looked at.
//
// `make test` plays a sample of the rows. The whole run is
//   ORVANTA_ROWS=all build/sanitize/events_tests --gtest_filter='every_row.*'
// and ORVANTA_ROWS=CHIKEI_KING,person3,animal12 plays just the rows named.
#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <regex>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "events/battle/event_battle.h"
#include "script/trade.h"
#include "support/playing.h"
#include "support/rummaging.h"

namespace orvanta {
namespace {

using enum event_type;

constexpr int spot = 26;
constexpr int most_frames_a_visit = 60'000;
constexpr int most_paths = 48;
constexpr int most_ask_changes = 3;
constexpr int most_battle_turns = 80;

enum class purse { empty, stocked, hoard };

std::string_view purse_name(purse kind) {
  switch (kind) {
    case purse::empty: return "empty";
    case purse::stocked: return "stocked";
    case purse::hoard: return "hoard";
  }
  return "";
}

struct row_case {
  std::string name;
  event_type event;
  int param = 0;
  std::string script;  // its clear-count jumps and random jumps choose the variants below
};

// The state the fixture puts the world in before the block is tapped.
struct variant {
  int clear = 0;
  int param = 0;
  event_type foe = NONE;  // left alive in another block, for the scripts that ask whether it has fallen
};

struct decision {
  int taken;
  int options;
};

// Hands out the choices of one path: the ones given, then the first option of every further decision.
class chooser {
 public:
  explicit chooser(const std::vector<int>& script) : script_(script) {}
  int pick(int options) {
    const int taken = next_ < script_.size() ? std::min(script_[next_], options - 1) : 0;
    ++next_;
    made.push_back({taken, options});
    return taken;
  }
  std::vector<decision> made;

 private:
  const std::vector<int>& script_;
  std::size_t next_ = 0;
};

std::vector<row_case> every_row(const data& data1) {
  std::vector<row_case> rows;
  static const std::set<std::string_view> placed_kinds{"event_battle", "event_special", "event_get_item",
                                                       "event_get_gold"};
  for (const event_type event : enum_values<event_type>) {
    const event_parameter& row = data1.event_p[event];
    if (placed_kinds.contains(row.class_name)) rows.push_back({std::string(enum_name(event)), event, 0, row.text});
  }
  for (int person = 0; person < data::HUMAN_MAX; ++person) {
    const human_parameter& row = data1.human_p[person];
    if (row.ev_link != NONE) rows.push_back({fmt::format("person{}", person), HUMAN, person, row.text});
  }
  for (int animal = 0; animal < data::ANIMAL_MAX; ++animal) {
    rows.push_back({fmt::format("animal{}", animal), ANIMAL, animal, data1.animal_p[animal].text1});
  }
  return rows;
}

// The rows to play: a spread of every kind unless ORVANTA_ROWS asks for all or names some.
std::vector<row_case> rows_to_play(const data& data1) {
  std::vector<row_case> rows = every_row(data1);
  const char* asked = std::getenv("ORVANTA_ROWS");
  if (asked && std::string_view(asked) == "all") return rows;
  std::vector<row_case> chosen;
  if (asked) {
    std::set<std::string> names;
    for (const auto& part : std::views::split(std::string_view(asked), ',')) names.emplace(part.begin(), part.end());
    std::ranges::copy_if(rows, std::back_inserter(chosen),
                         [&](const row_case& row) { return names.contains(row.name); });
    return chosen;
  }
  // One of each kind of event: a locked heap, a locked box, a battle one can run from, a temple behind its guards, a
  // storehouse, the hermit, a shop and an animal.
  static const std::set<std::string> sample{"BOXGOLD3",           "BOXCOM2", "TOUZOKU2", "CHIKEI_TEMPLE_BOOK",
                                            "CHIKEI_HILL_KEMONO", "SENNIN",  "person0",  "animal3"};
  std::ranges::copy_if(rows, std::back_inserter(chosen), [](const row_case& row) { return sample.contains(row.name); });
  return chosen;
}

// The events whose clear counts the script reads, and the counts worth trying.
std::vector<event_type> counted_events(const row_case& row) {
  std::vector<event_type> events;
  if (row.script.find("[CLEAR_JUMP]") != std::string::npos) events.push_back(row.event);
  static const std::regex named(R"(\[CLEAR_JUMP:([A-Z0-9_]+)\|)");
  for (std::sregex_iterator it(row.script.begin(), row.script.end(), named), end; it != end; ++it) {
    if (const auto event = parse_enum<event_type>((*it)[1].str())) events.push_back(*event);
  }
  if (row.script.find("[SAKURA_JUMP]") != std::string::npos) events.push_back(CHIKEI_SAKURA);
  return events;
}

// The most battles that the script counts: it jumps on the count with "[CNT_JUMP]" to "CL" and the count, or with
// "[CNT_JUMP:n|label]". 0 for a script that counts none.
int counted_battles(const row_case& row) {
  int most = 0;
  static const std::regex to_label(R"(\[CNT_JUMP:([0-9]+)\|)");
  for (std::sregex_iterator it(row.script.begin(), row.script.end(), to_label), end; it != end; ++it) {
    most = std::max(most, std::stoi((*it)[1].str()));
  }
  if (row.script.find("[CNT_JUMP]") != std::string::npos) {
    static const std::regex count_label(R"(\[CL([0-9])\])");
    for (std::sregex_iterator it(row.script.begin(), row.script.end(), count_label), end; it != end; ++it) {
      most = std::max(most, std::stoi((*it)[1].str()));
    }
  }
  return most;
}

std::vector<variant> variants_of(const row_case& row) {
  std::vector<int> clears{0};
  if (row.script.find("[SAKURA_JUMP]") != std::string::npos) {
    clears = {0, 1, 3, 7, 15, 31};
  } else if (!counted_events(row).empty()) {
    int highest = 0;
    static const std::regex label(R"(CL([0-9]))");
    for (std::sregex_iterator it(row.script.begin(), row.script.end(), label), end; it != end; ++it) {
      highest = std::max(highest, std::stoi((*it)[1].str()));
    }
    clears.clear();
    for (int clear = 0; clear <= highest; ++clear) clears.push_back(clear);
  }
  std::vector<int> params{row.param};
  if (row.event != HUMAN && row.event != ANIMAL && row.script.find("[JUMP_RAND:") != std::string::npos) {
    params = {0, 1, 2, 3, 4};
  }
  std::vector<event_type> foes{NONE};
  if (row.script.find("[DEFEAT_GUARD?]") != std::string::npos) foes.push_back(GUARD1);
  if (row.script.find("[DEFEAT_GHOST?]") != std::string::npos) foes.push_back(TOMB_EVIL);
  std::vector<variant> variants;
  for (const int clear : clears) {
    for (const int param : params) {
      for (const event_type foe : foes) variants.push_back({clear, param, foe});
    }
  }
  return variants;
}

void fill_purse(data& data1, purse kind) {
  constexpr int plenty = 80;  // more than any script asks for, with room for gifts below the limit
  player_status& player = data1.player1;
  player.item_have.fill(0);
  player.item_dmg.fill(0);
  player.treasure.fill(0);
  player.equip1 = player.equip2 = item_type::NONE;
  if (kind != purse::empty) {
    for (const item_type item : enum_values<item_type>) {
      if (item != item_type::NONE && data1.item_p[item].limit != limit_type::TREASURE) player.item_have[item] = plenty;
    }
    player.item_have[item_type::GOLD] = 100'000;
  }
  if (kind == purse::hoard) {
    for (const item_type item : enum_values<item_type>) {
      if (data1.item_p[item].limit == limit_type::TREASURE) data1.treasure_get(item);
    }
  }
  // What the scripts ask of the world: the places met, and the animals surveyed (ten, then all).
  player.marking.fill(kind != purse::empty);
  std::ranges::fill_n(player.animal.begin(),
                      kind == purse::hoard     ? data::ANIMAL_MAX
                      : kind == purse::stocked ? 10
                                               : 0,
                      1);
  data1.renew_parameter();
  player.health = player.health_max();
}

// Arms a stocked player with the best of the pack against such a foe, as a player would before setting out.
void arm_for(data& data1, enemy_type foe) {
  player_status& player = data1.player1;
  const auto best = [&](use_type slot, auto power) {
    item_type chosen = item_type::NONE;
    for (const item_type item : enum_values<item_type>) {
      const item_parameter& row = data1.item_p[item];
      if (row.usetype == slot && player.item_have[item] > 0 &&
          (chosen == item_type::NONE || power(row) > power(data1.item_p[chosen]))) {
        chosen = item;
      }
    }
    return chosen;
  };
  player.equip1 = best(use_type::EQUIP1, [](const item_parameter& row) { return row.defence_p; });
  player.equip2 = best(use_type::EQUIP2, [foe](const item_parameter& row) {
    return foe == enemy_type::ROCK ? row.atkrock_p : foe == enemy_type::GHOST ? row.atkghost_p : row.attack_p;
  });
}

bool came_back(const driver& game) {
  return (!game.has_scene("event") && field_at_rest(game)) || game.data1().mode_now == gamemode::ENDING;
}

bool reachable(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::count(names, name) > 0;
}

// What the screen shows, for a visit that never ended.
std::string where_it_stuck(const driver& game) {
  const data& data1 = game.data1();
  std::string told = fmt::format("screen {}, overlay {}, scenes {}", enum_name(data1.mode_now),
                                 enum_name(data1.sub_now), fmt::join(game.scenes(), " "));
  if (const mode_look* look1 = look_of(game)) told += fmt::format(", field {}", enum_name(look1->mode_now));
  std::vector<std::string> names;
  for (const reachable_button& each : game.buttons()) names.push_back(each.name);
  return told + fmt::format(", buttons {}", fmt::join(names, " "));
}

// How a player takes on a battle: every wave the same way, until the player gives up and runs.
enum class tactic { fight, run, burn, spells_and_food, smoke };

constexpr item_type foods[] = {item_type::NUTS1,   item_type::NUTS2, item_type::NUTS3,
                               item_type::POTION1, item_type::MUSH1, item_type::MUSH2,
                               item_type::MUSH3,   item_type::MUSH4, item_type::FAIRY_POWDER};

bool castable(const data& data1, item_type spell) {
  return data1.player1.item_have[spell] > 0 && data1.remain_magic > 0;
}

bool holds(const data& data1, item_type item) {
  return data1.player1.item_have[item] > 0;
}

// The tactics that the pack allows, in a fixed order so that a path can be played again.
std::vector<tactic> tactics_open(const data& data1, bool can_run) {
  std::vector<tactic> open{tactic::fight};
  if (can_run) open.push_back(tactic::run);
  if (castable(data1, item_type::MAGIC_FIR)) open.push_back(tactic::burn);
  if (castable(data1, item_type::MAGIC_SLP) || castable(data1, item_type::MAGIC_POW) ||
      std::ranges::any_of(foods, [&](item_type food) { return holds(data1, food); })) {
    open.push_back(tactic::spells_and_food);
  }
  if (holds(data1, item_type::SMOKEBALL)) open.push_back(tactic::smoke);
  return open;
}

// What a tactic spends from the item box in a wave, turn by turn, before it fights on with the weapon.
std::vector<item_type> supplies_for(tactic plan) {
  switch (plan) {
    case tactic::spells_and_food: return {item_type::MAGIC_SLP, item_type::MAGIC_POW, item_type::NUTS1};
    case tactic::smoke: return {item_type::SMOKEBALL};
    default: return {};
  }
}

// The item to use this turn; NONE to strike. The fire spell burns for as long as it lasts; food is whatever is held.
item_type next_supply(const data& data1, tactic plan, std::vector<item_type>& supplies) {
  if (plan == tactic::burn) return castable(data1, item_type::MAGIC_FIR) ? item_type::MAGIC_FIR : item_type::NONE;
  while (!supplies.empty()) {
    item_type item = supplies.front();
    supplies.erase(supplies.begin());
    if (item == item_type::NUTS1) {
      const auto* food = std::ranges::find_if(foods, [&](item_type each) { return holds(data1, each); });
      item = food == std::end(foods) ? item_type::NONE : *food;
    }
    const bool spell = item == item_type::MAGIC_SLP || item == item_type::MAGIC_POW;
    if (item != item_type::NONE && (spell ? castable(data1, item) : holds(data1, item))) return item;
  }
  return item_type::NONE;
}

// What a visit did that only the end of it can check.
struct visit_notes {
  bool named_king = false;
};

constexpr std::string_view typed_king_name = "ハルカ";

// Plays one visit of the block to its end, taking the decisions from `pick`. False when it never ends.
bool play_visit(driver& game, chooser& pick, visit_notes& notes) {
  constexpr vec2 below_the_field{0, -345};
  std::optional<std::string> shop_plan;  // the offer to buy, "all" or nothing
  std::set<std::string> tried;
  int ask_changes = 0;
  bool sold = false;
  bool made = false;
  std::optional<tactic> battle_plan;
  std::vector<item_type> supplies;
  bool wave_begins = false;  // the script has lined up another party since the plan was made
  int battle_turns = 0;
  bool settled = false;
  const auto press = [&](std::string_view name) {
    settled = false;
    game.press(name);
    game.step(25);  // dialogs take no touch for 20 frames after a push
  };
  for (int frame = 0; frame < most_frames_a_visit; ++frame) {
    if (came_back(game)) return true;
    if (const auto* battle = game.played().stage1.find<event_battle>("script_controller_event");
        battle && battle->enabled() && battle->mode == event_mode_battle::BATTLE_PREPARE) {
      wave_begins = true;
    }
    if (!game.has_scene("event") && game.data1().sub_now != submode::TEXT_INFO) {
      game.step();
      continue;
    }
    std::vector<std::string> names;
    for (const reachable_button& each : game.buttons()) names.push_back(each.name);
    const auto offers_of = [&](std::string_view stem) {
      std::vector<std::string> offers;
      std::ranges::copy_if(names, std::back_inserter(offers), [&](const std::string& name) {
        return name.starts_with(stem) && name.find('#') == std::string::npos;
      });
      std::ranges::sort(offers);
      return offers;
    };
    const bool choosing = reachable(names, "btn_select1") || reachable(names, "btn_ask_ok") ||
                          reachable(names, "btn_buy_cansel") || reachable(names, "btn_sell_cansel") ||
                          reachable(names, "btn_factory_cansel") || reachable(names, "btn_input_ok") ||
                          reachable(names, "btn_cansel_item") || reachable(names, "btn_attack");
    if (choosing && !settled) {
      game.step(30);  // for whatever is still sliding in
      settled = true;
      continue;
    }
    if (reachable(names, "btn_select1")) {
      const int options = static_cast<int>(offers_of("btn_select").size());
      press(fmt::format("btn_select{}", pick.pick(options) + 1));
    } else if (reachable(names, "btn_ask_ok")) {
      const bool change = ask_changes < most_ask_changes && pick.pick(2) == 1;
      ask_changes = change ? ask_changes + 1 : 0;
      press(change ? "btn_ask_change" : "btn_ask_ok");
    } else if (reachable(names, "btn_buy_cansel")) {
      const std::vector<std::string> offers = offers_of("pf_btn_buy");
      const int options = static_cast<int>(offers.size());
      // 0 leaves, 1 to n buy that offer once and then leave, n + 1 tries every offer once.
      if (!shop_plan) {
        const int plan = pick.pick(options == 0 ? 1 : options + 2);
        shop_plan = plan == 0 ? "" : plan <= options ? offers[plan - 1] : "all";
      }
      std::string next = "btn_buy_cansel";
      if (*shop_plan == "all") {
        const auto untried =
            std::ranges::find_if(offers, [&](const std::string& name) { return !tried.contains(name); });
        if (untried != offers.end()) next = *untried;
      } else if (!shop_plan->empty() && !tried.contains(*shop_plan) && reachable(names, *shop_plan)) {
        next = *shop_plan;
      }
      tried.insert(next);
      press(next);
    } else if (reachable(names, "btn_sell_cansel")) {
      const bool sell = !sold && reachable(names, "btn_sell_ok") && pick.pick(2) == 1;
      sold = true;
      press(sell ? "btn_sell_ok" : "btn_sell_cansel");
    } else if (reachable(names, "btn_factory_cansel")) {
      // 0 leaves; 1 to n make that recipe, turning to its page first.
      const int per_page = static_cast<int>(offers_of("pf_btn_factory").size());
      const int choice = made ? 0 : pick.pick(static_cast<int>(factory_recipes().size()) + 1);
      made = true;
      if (choice == 0 || per_page == 0) {
        press("btn_factory_cansel");
        continue;
      }
      const int page = (choice - 1) / per_page;
      for (int turns = 0; game.data1().factory_page != page; ++turns) {
        if (turns > static_cast<int>(factory_recipes().size())) return false;
        press(game.data1().factory_page < page ? "btn_factory_next" : "btn_factory_previous");
      }
      press(fmt::format("pf_btn_factory{}", (choice - 1) % per_page + 1));
    } else if (reachable(names, "btn_input_ok")) {
      // The name as it stands, or one typed in.
      if (!notes.named_king && pick.pick(2) == 1) {
        game.type(typed_king_name);
        notes.named_king = true;
      }
      press("btn_input_ok");
    } else if (reachable(names, "btn_cansel_item")) {
      const bool use = reachable(names, "btn_use_item") && pick.pick(2) == 1;
      press(use ? "btn_use_item" : "btn_cansel_item");
    } else if (reachable(names, "btn_attack")) {
      const bool can_run = reachable(names, "btn_run");
      if (!battle_plan) {
        const std::vector<tactic> open = tactics_open(game.data1(), can_run);
        battle_plan = open[pick.pick(static_cast<int>(open.size()))];
        wave_begins = false;
        supplies = supplies_for(*battle_plan);
      } else if (wave_begins) {
        // A later wave of the same visit: fight it the same way, or give up now.
        wave_begins = false;
        if (can_run && pick.pick(2) == 1) battle_plan = tactic::run;
        supplies = supplies_for(*battle_plan);
      }
      const bool run = can_run && (battle_plan == tactic::run || battle_turns > most_battle_turns);
      // Aims at each foe in turn, as the player is told to, so that a guarded leader falls last.
      std::vector<std::string> foes = offers_of("btn_enemy");
      std::erase_if(foes, [](const std::string& name) { return name.ends_with("_edge"); });
      if (!run && foes.size() > 1) game.press(foes[battle_turns % foes.size()]);
      ++battle_turns;
      const item_type item = run ? item_type::NONE : next_supply(game.data1(), *battle_plan, supplies);
      if (item != item_type::NONE && game.press("btn_item_box")) {
        settled = false;
        if (!use_from_box(game, item)) return false;
        game.step(25);
      } else {
        press(run ? "btn_run" : "btn_attack");
      }
    } else if (reachable(names, "btn_enter")) {
      game.press("btn_enter");
    } else if (game.data1().sub_now == submode::TEXT_INFO && reachable(names, "btn_close")) {
      game.press("btn_close");
    } else {
      const object* cursor = game.played().stage1.find_object("wait_cursor");
      if (cursor && cursor->shown()) {
        game.tap(below_the_field);
      } else {
        game.step();
      }
    }
  }
  return false;
}

using pack = enum_array<item_type, int>;

std::string changes(const pack& before, const pack& after) {
  std::string told;
  for (const item_type item : enum_values<item_type>) {
    if (after[item] != before[item]) told += fmt::format(" {}{:+}", enum_name(item), after[item] - before[item]);
  }
  return told;
}

bool gained(const pack& before, const pack& after) {
  return std::ranges::any_of(enum_values<item_type>, [&](item_type item) { return after[item] > before[item]; });
}

// Something for nothing: a count went up and none went down.
bool gained_freely(const pack& before, const pack& after) {
  return gained(before, after) &&
         std::ranges::none_of(enum_values<item_type>, [&](item_type item) { return after[item] < before[item]; });
}

// One path through a row: a fresh game, the fixture's state, the visit and the checks after it.
struct path_result {
  std::vector<decision> decisions;
  std::vector<std::string> faults;
  int wins = 0;  // the script's count at the end of the first visit: the battles won, where it counts them
};

path_result play_path(const row_case& row, purse kind, variant state, const std::vector<int>& choices) {
  path_result result;
  const auto fault = [&](std::string text) { result.faults.push_back(std::move(text)); };
  const auto game_owner = seasoned_game();
  driver& game = *game_owner;
  data& data1 = game.data1();
  player_status& player = data1.player1;
  clear_area(game);
  fill_purse(data1, kind);
  arm_for(data1, data1.event_p[row.event].enemytype);
  for (const event_type counted : counted_events(row)) player.event_clear_time[counted] = state.clear;
  if (!enter_area(game)) {
    fault("the field never came to rest before the visit");
    return result;
  }
  for (std::string& each : take_faults(game)) fault("before the visit: " + each);
  const int home = player.area;
  constexpr int foe_spot = 40;
  if (state.foe != NONE) game.place(foe_spot, state.foe, 0);
  game.place(spot, row.event, row.param == 0 ? state.param : row.param);

  visit_notes notes;
  const auto visit = [&](chooser& pick) {
    tap_block(game, spot);
    const bool ended = play_visit(game, pick, notes);
    for (std::string& each : take_faults(game)) fault(std::move(each));
    if (!ended) fault("the visit never came back to the field: " + where_it_stuck(game));
    return ended;
  };
  const auto sound = [&] {
    for (const item_type item : enum_values<item_type>) {
      if (player.item_have[item] < 0) fault(fmt::format("{} held {}", enum_name(item), player.item_have[item]));
    }
    if (player.health < 0 || player.health > player.health_max()) fault(fmt::format("health {}", player.health));
  };

  const pack at_start = player.item_have;
  chooser first(choices);
  const bool ended = visit(first);
  result.decisions = first.made;
  result.wins = data1.event_cnt;
  if (!ended) return result;
  sound();
  if (notes.named_king && player.kingname != fmt::format("{}王", typed_king_name)) {
    fault(fmt::format("the king typed in was not taken: {}", player.kingname));
  }
  if (data1.mode_now == gamemode::ENDING || player.area != home) return result;

  const block_data& block = data1.current_area().block[spot];
  if (block.status != block_status::EVENT_ENABLE && block.status != block_status::EVENT_FINISH) {
    fault(fmt::format("the block is left {}", enum_name(block.status)));
    return result;
  }
  if (block.status == block_status::EVENT_FINISH) {
    // A heap or a box that is taken gives what it holds, up to the limit.
    const item_type prize = data1.get_item1;
    const std::string_view kind_of_row = data1.event_p[row.event].class_name;
    if ((kind_of_row == "event_get_item" || kind_of_row == "event_get_gold") && prize != item_type::NONE &&
        prize != item_type::HINT_DUMMY &&
        player.item_have[prize] < std::min(at_start[prize] + data1.val_item1, player.item_max[prize])) {
      fault(fmt::format("taken, but gave {}{}", enum_name(prize), changes(at_start, player.item_have)));
    }
    const pack before = player.item_have;
    chooser again(choices);
    if (visit(again) && gained(before, player.item_have)) {
      fault("a finished block gives again:" + changes(before, player.item_have));
    }
    return result;
  }
  // Open still: a free reward may come back a few times as the clear count rises, but not for ever.
  constexpr int visits_for_ever = 4;
  pack before = at_start;
  for (int again = 0; again < visits_for_ever && gained_freely(before, player.item_have); ++again) {
    before = player.item_have;
    chooser same(choices);
    if (!visit(same)) return result;
    if (player.area != home || data1.current_area().block[spot].status != block_status::EVENT_ENABLE) return result;
    if (again + 1 == visits_for_ever && gained_freely(before, player.item_have)) {
      fault("a free reward comes again and again:" + changes(before, player.item_have));
    }
  }
  sound();
  return result;
}

// The choices of the next path after `done`, depth first; empty when every path has been played.
std::vector<int> next_path(const std::vector<decision>& done) {
  for (int i = static_cast<int>(done.size()) - 1; i >= 0; --i) {
    if (done[i].taken + 1 < done[i].options) {
      std::vector<int> next;
      for (int j = 0; j < i; ++j) next.push_back(done[j].taken);
      next.push_back(done[i].taken + 1);
      return next;
    }
  }
  return {};
}

std::string told_path(const std::vector<decision>& decisions) {
  std::string told;
  for (const decision& each : decisions) told += fmt::format("{}/{} ", each.taken + 1, each.options);
  return told.empty() ? "no choice" : told;
}

TEST(every_row, is_played_to_its_end_down_each_choice_with_and_without_what_it_asks_for) {
  const auto tables = seasoned_game();
  const std::vector<row_case> rows = rows_to_play(tables->data1());
  ASSERT_FALSE(rows.empty()) << "no row of that name";
  int paths = 0;
  for (const row_case& row : rows) {
    std::set<int> wins_seen;
    for (const purse kind : {purse::empty, purse::stocked, purse::hoard}) {
      for (const variant state : variants_of(row)) {
        SCOPED_TRACE(fmt::format("{}, {} pack, clear count {}, parameter {}{}", row.name, purse_name(kind), state.clear,
                                 state.param,
                                 state.foe == NONE ? "" : fmt::format(", {} alive", enum_name(state.foe))));
        std::vector<int> choices;
        for (int played = 0; played < most_paths; ++played) {
          const path_result path = play_path(row, kind, state, choices);
          ++paths;
          wins_seen.insert(path.wins);
          EXPECT_TRUE(path.faults.empty()) << "down " << told_path(path.decisions) << ":\n"
                                           << fmt::format("{}", fmt::join(path.faults, "\n"));
          choices = next_path(path.decisions);
          if (choices.empty()) break;
          EXPECT_LT(played + 1, most_paths) << "more paths than can be played";
        }
      }
    }
    // A script that counts its battles is played to each count it jumps on, and stopped short of each.
    for (int wins = 1; wins <= counted_battles(row); ++wins) {
      EXPECT_TRUE(wins_seen.contains(wins)) << row.name << " was never left after " << wins << " battles won";
    }
  }
  RecordProperty("paths", paths);
}

// The rows of no kind are scenery: a footprint, a rock, a lake, a tent, a landmark's other blocks. A tap opens one that
// is closed and draws it; none opens the event screen, and one that is barred stays shut.
TEST(every_row, scenery_is_opened_and_looked_at_and_nothing_more) {
  const auto game_owner = seasoned_game();
  driver& game = *game_owner;
  data& data1 = game.data1();
  clear_area(game);
  ASSERT_TRUE(enter_area(game));
  for (std::string& each : take_faults(game)) ADD_FAILURE() << "before the visits: " << each;
  mode_look& look1 = *look_of(game);
  for (const event_type event : enum_values<event_type>) {
    const event_parameter& row = data1.event_p[event];
    if (row.class_name != "NONE") continue;
    SCOPED_TRACE(enum_name(event));
    game.place(spot, event, 0);
    const block_status start = row.start_block_status;
    data1.current_area().block[spot].status = start;
    look1.disp_update_all();
    data1.player1.health = data1.player1.health_max();

    bool event_screen = false;
    const auto look_twice = [&] {
      for (int tap = 0; tap < 2; ++tap) {
        tap_block(game, spot);
        game.step(10);  // for the field to take the tap up
        const bool rested = game.step_until([&] {
          event_screen |= game.has_scene("event");
          return field_at_rest(game) && look1.cnt1 > 30;
        });
        if (!rested) return false;
      }
      return true;
    };
    EXPECT_TRUE(look_twice()) << where_it_stuck(game);
    EXPECT_FALSE(event_screen);
    const block_status now = data1.current_area().block[spot].status;
    if (start == block_status::CLOSE) {
      EXPECT_NE(now, block_status::CLOSE) << "a tap did not open it";
    } else {
      EXPECT_EQ(now, start);
    }
    for (std::string& each : take_faults(game)) ADD_FAILURE() << each;
  }
}

}  // namespace
}  // namespace orvanta
