// A player who goes through the whole game by touches alone, from a new game to the crown and on. It reads the game to
// decide (where each place lies this hour, what lies under the jungle, what the enemy is made of, what the mist
// offers) and moves the clock on to rest; it never writes the game. It fights everything it meets and never runs.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "events/battle/event_battle.h"
#include "flow/move/travel_cost.h"
#include "presentation/script_item_icon.h"
#include "support/rummaging.h"
#include "support/travelling.h"

namespace orvanta {

class road_player {
 public:
  // What the road took.
  struct tally {
    int battles = 0;
    int defeats = 0;  // battles lost
    int rests = 0;
    int travels = 0;
    int blocks_opened = 0;
    long frames = 0;
  };

  road_player(driver& game, std::string king_name = "オルバ") : game_(game), king_name_(std::move(king_name)) {}

  const tally& seen() const { return seen_; }
  int hours_played() const { return start_hour_ < 0 ? 0 : game_.data1().hour_of_game() - start_hour_; }
  int treasures() const { return game_.data1().player1.amount_treasure(); }

  // From the first frame of a new game to the world map after the king's guidance.
  testing::AssertionResult play_tutorial() {
    const data& data1 = game_.data1();
    return play_until([&] { return data1.player1.progress == game_progress::PLAY && at_map(); }, 200'000);
  }

  // Takes the treasure of one of the ten temples: the guards of its area first, then the temple itself.
  testing::AssertionResult win_temple(event_type temple, item_type treasure, long most_frames = 3'000'000) {
    const data& data1 = game_.data1();
    goal_ = temple;
    goal_treasure_ = treasure;
    const auto result = play_until([&] { return data1.player1.owns(treasure) && at_map(); }, most_frames);
    goal_.reset();
    goal_treasure_ = item_type::NONE;
    return result;
  }

  // Goes after a treasure that the rumours of a place promise: the place's landmark, after whatever guards it.
  testing::AssertionResult hunt(item_type treasure, long most_frames) {
    const data& data1 = game_.data1();
    const auto promising = std::ranges::find(data1.event_group, treasure, &event_group_data::eff_notget);
    const int area = promising == data1.event_group.end()
                         ? -1
                         : data1.event_group2area(static_cast<int>(promising - data1.event_group.begin()));
    if (area < 0) return testing::AssertionFailure() << "no place promises " << enum_name(treasure);
    for (const block_data& block : data1.area[area].block) {
      const event_parameter& row = data1.event_p[block.event1];
      if (row.attribute != attribute::SPECIAL || block.event1 == event_type::CHIKEI_DUMMY || is_guard(block.event1)) {
        continue;
      }
      return win_temple(block.event1, treasure, most_frames);
    }
    return testing::AssertionFailure() << "the place that promises " << enum_name(treasure) << " has no landmark";
  }

  // Brings the ten treasures to the king's statue, gives him a name, sits through the ending and returns to the map.
  testing::AssertionResult crown_the_king() {
    const data& data1 = game_.data1();
    goal_ = event_type::CHIKEI_KING;
    goal_met_ = false;
    bool ended = false;
    const auto result = play_until(
        [&] {
          ended = ended || game_.has_scene("ending");
          return ended && data1.player1.progress == game_progress::PLAY && at_map();
        },
        3'000'000);
    goal_.reset();
    return result;
  }

  // Goes to a place, hears it out and comes back to the map.
  testing::AssertionResult visit(event_type place) {
    goal_ = place;
    goal_met_ = false;
    const auto result = play_until([&] { return goal_met_ && at_map(); }, 1'000'000);
    goal_.reset();
    return result;
  }

  // Plays one thing at a time until `done`, or gives up after that many frames.
  testing::AssertionResult play_until(const std::function<bool()>& done, long most_frames) {
    const long start = seen_.frames;
    while (seen_.frames - start < most_frames) {
      if (done()) return testing::AssertionSuccess();
      if (!act()) {
        return testing::AssertionFailure() << "stuck: " << trouble_ << " " << describe();
      }
    }
    return testing::AssertionFailure() << "out of time after " << most_frames << " frames: " << describe();
  }

  std::string describe() const {
    const data& data1 = game_.data1();
    std::string names;
    for (const reachable_button& shown : game_.buttons()) names += shown.name + " ";
    return fmt::format("screen {} overlay {} area {} health {}/{} goal {} scenes {} buttons {}",
                       enum_name(data1.mode_now), enum_name(data1.sub_now), data1.player1.area, data1.player1.health,
                       data1.player1.health_max(), goal_ ? enum_name(*goal_) : "none",
                       testing::PrintToString(game_.scenes()), names);
  }

 private:
  bool at_map() const {
    const data& data1 = game_.data1();
    return data1.mode_now == gamemode::MOVE && !data1.flg_mist_active && data1.sub_now == submode::OFF &&
           data1.mode_next == gamemode::NONE && data1.sub_next == submode::OFF && !data1.event_on_going &&
           data1.touch_ban == 0 && data1.touch_pos_ban == 0 && game_.can_press("btn_map") &&
           !game_.played().main1.pf_tutomes;
  }

  // One decision and what it takes; false when nothing can be done.
  bool act() {
    const data& data1 = game_.data1();
    if (start_hour_ < 0 && data1.mode_now != gamemode::TITLE) start_hour_ = data1.hour_of_game();
    if (game_.can_press("btn_input_ok")) {
      if (!typed_) game_.type(king_name_);
      typed_ = true;
      return press("btn_input_ok") && wait(10);
    }
    typed_ = false;
    if (in_battle()) return fight();
    if (game_.can_press("btn_bonus1")) {
      // The three gifts come up one after another.
      if (!game_.can_press("btn_bonus3") && ++bonus_waits_ < 60) return wait(5);
      bonus_waits_ = 0;
      return press(bonus_choice()) || press("btn_bonus1");
    }
    for (const char* name : {"btn_skip", "btn_retry", "btn_skip_advert"}) {
      if (press(name)) return true;
    }
    // A key asked for is given when held; without one the panel is turned down.
    if (press("btn_use_item") || press("btn_cansel_item")) return true;
    if (game_.can_press("btn_select1")) return press(answer());
    if (game_.can_press("btn_ask_ok")) return press("btn_ask_ok");
    if (press("btn_enter")) return true;
    if (data1.sub_now == submode::TEXT_INFO && press("btn_close")) return true;
    if (data1.player1.progress == game_progress::TUTORIAL && press("btn_ok")) return true;
    if (game_.has_scene("ending")) return press("btn1") || wait(1);
    const object* cursor = game_.played().stage1.find_object("wait_cursor");
    if (cursor && cursor->shown()) {
      tap({0, -345});
      return true;
    }
    if (field_at_rest(game_)) return explore();
    if (at_map()) return equip() || choose_area();
    return wait(1);
  }

  std::string answer() const { return "btn_select1"; }

  bool in_battle() const {
    const data& data1 = game_.data1();
    return data1.battle_on_going && game_.can_press("btn_attack");
  }

  bool fight() {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    // A guard is met with the power spell, once in each battle, while spells are left.
    if (!powered_ && is_guard(data1.current_event) && player.item_have[item_type::MAGIC_POW] > 0 &&
        data1.remain_magic > 0 && press("btn_item_box")) {
      powered_ = true;
      trace(fmt::format("power spell against {}", enum_name(data1.current_event)));
      use_from_box(game_, item_type::MAGIC_POW);
      wait(30);
      for (int i = 0; i < 10 && data1.sub_now != submode::OFF; ++i) {
        press("btn_close");
        wait(20);
      }
      return true;
    }
    // A weapon or shield that broke, or a weapon that is weak against this enemy, is changed before the next blow.
    for (const use_type slot : {use_type::EQUIP2, use_type::EQUIP1}) {
      const item_type better = best(slot);
      const item_type worn = slot == use_type::EQUIP2 ? player.equip2 : player.equip1;
      if (rearmed_ || better == item_type::NONE || better == worn || power_of(better, slot) <= power_of(worn, slot)) {
        continue;
      }
      if (!press("btn_item_box")) break;
      rearmed_ = true;
      trace(fmt::format("take up {} against {}", enum_name(better), enum_name(game_.data1().current_event)));
      use_from_box(game_, better);
      wait(30);
      for (int i = 0; i < 10 && game_.data1().sub_now != submode::OFF; ++i) {
        press("btn_close");
        wait(20);
      }
      return true;
    }
    rearmed_ = false;
    return press("btn_attack");
  }

  // ---- The field of an area

  bool explore() {
    const data& data1 = game_.data1();
    const int target = next_block();
    if (target < 0) return leave_area();
    const block_data block = data1.block(target);
    const int cost = block.status == block_status::CLOSE ? open_cost() : 0;
    const bool foe = data1.event_p[block.event1].attribute == attribute::BAD ||
                     data1.event_p[block.event1].class_name == "event_battle";
    const player_status& player = data1.player1;
    if (player.progress != game_progress::TUTORIAL &&
        (player.health <= cost + reserve() || (foe && player.health < player.health_max()))) {
      return rest();
    }
    if (data1.block(target).status == block_status::CLOSE) ++seen_.blocks_opened;
    trace(fmt::format("tap {} {} {}", target, enum_name(block.event1), enum_name(block.status)));
    tap_block_at(target);
    wait(2);
    return true;
  }

  int open_cost() const {
    constexpr int by_jungle[] = {1, 3, 5, 5, 5};
    return by_jungle[std::clamp(game_.data1().current_area().jungle, 0, 4)];
  }

  // Health kept back for the walk home and a battle.
  int reserve() const { return game_.data1().player1.progress == game_progress::TUTORIAL ? -1 : 10; }

  // The next block worth a tap in the current area, or -1 to leave.
  int next_block() const {
    const data& data1 = game_.data1();
    if (data1.player1.progress == game_progress::TUTORIAL) return best_good_block();
    // Anything worth carrying that lies under the jungle here: arms, health and gold.
    for (int pos = 0; pos < block_count; ++pos) {
      const block_data block = data1.block(pos);
      if (block.status != block_status::CLOSE || data1.event_p[block.event1].attribute != attribute::GOOD) continue;
      if (data1.event_p[block.event1].class_name != "event_get_item") continue;
      if (worth_carrying(data1.block_tmp[data1.player1.area][pos].item1)) return pos;
    }
    if (!goal_ || (goal_treasure_ != item_type::NONE && data1.player1.owns(goal_treasure_))) return -1;
    if (goal_met_ && goal_treasure_ == item_type::NONE) return -1;
    // Guards first, then the goal itself.
    for (const bool guards : {true, false}) {
      for (int pos = 0; pos < block_count; ++pos) {
        const block_data block = data1.block(pos);
        if (block.status == block_status::EVENT_FINISH || block.status == block_status::FORBIDDEN) continue;
        const bool guard = is_guard(block.event1);
        if (guards ? guard : block.event1 == *goal_) {
          return pos;
        }
      }
    }
    return -1;
  }

  bool worth_carrying(item_type item) const {
    const item_parameter& row = game_.data1().item_p[item];
    return row.usetype == use_type::EQUIP1 || row.usetype == use_type::EQUIP2;
  }

  static bool is_guard(event_type event) {
    using enum event_type;
    return event == GUARD1 || event == GUARD2 || event == GUARD3 || event == GUARD4 || event == GUARD5;
  }

  // In the tutorial: a closed good block, found by the footprints.
  int best_good_block() const {
    const data& data1 = game_.data1();
    for (int pos = 0; pos < block_count; ++pos) {
      const block_data block = data1.block(pos);
      if (block.status == block_status::CLOSE && data1.event_p[block.event1].attribute == attribute::GOOD) return pos;
    }
    return -1;
  }

  bool leave_area() { return press("btn_map") || wait(1); }

  // ---- Equipment

  // The enemy that the weapon is chosen for: the one fought, else the first guard left in the goal's area.
  const event_parameter* foe() const {
    const data& data1 = game_.data1();
    if (data1.battle_on_going) return &data1.event_p[data1.current_event];
    const int area = goal_ ? area_of_goal() : -1;
    if (area < 0) return nullptr;
    for (const block_data& block : data1.area[area].block) {
      if (block.status != block_status::EVENT_FINISH && is_guard(block.event1)) return &data1.event_p[block.event1];
    }
    return nullptr;
  }

  // What a weapon is worth against the foe: the blows of a turn, past the foe's defence, times the chance to hit; less
  // when so few blows are left in it that it would break before the fight is over.
  int power_of(item_type item, use_type slot) const {
    const data& data1 = game_.data1();
    const item_parameter& row = data1.item_p[item];
    if (slot == use_type::EQUIP1) return row.defence_p;
    static constexpr int hits[][3] = {{90, 0, 0},    {95, 100, 30},  {60, 90, 0},
                                      {85, 100, 30}, {100, 100, 60}, {95, 100, 30}};
    const event_parameter* enemy = foe();
    const enemy_type kind_of_foe = enemy ? enemy->enemytype : enemy_type::NORMAL;
    const int kind = kind_of_foe == enemy_type::ROCK ? 1 : kind_of_foe == enemy_type::GHOST ? 2 : 0;
    const int power = kind == 1 ? row.atkrock_p : kind == 2 ? row.atkghost_p : row.attack_p;
    const bool swung = row.attcktype == attack_type::SWORD || row.attcktype == attack_type::HUMMER;
    const int blow =
        std::max(0, power + (swung ? data1.player1.attack_point() : 0) - (enemy ? enemy->battle_def / 2 : 0));
    const int uses = std::max(row.durable_p, 1) * data1.player1.item_have[item];
    constexpr int blows_in_a_fight = 8;
    return (blow + 2) * hits[std::clamp(to_int(row.attcktype), 0, 5)][kind] * std::max(row.times_p, 1) *
           std::min(uses, blows_in_a_fight);
  }

  // The strongest weapon or shield held.
  item_type best(use_type slot) const {
    const data& data1 = game_.data1();
    item_type found = item_type::NONE;
    int power = 0;
    for (const item_type item : enum_values<item_type>) {
      if (data1.item_p[item].usetype != slot || data1.player1.item_have[item] <= 0) continue;
      if (const int p = power_of(item, slot); p > power) power = p, found = item;
    }
    return found;
  }

  // Puts on a better weapon or shield through the item box; false when nothing changed.
  bool equip() {
    const player_status& player = game_.data1().player1;
    for (const use_type slot : {use_type::EQUIP2, use_type::EQUIP1}) {
      const item_type item = best(slot);
      const item_type worn = slot == use_type::EQUIP2 ? player.equip2 : player.equip1;
      if (item == item_type::NONE || item == worn) continue;
      if (worn != item_type::NONE && player.item_have[worn] > 0 && power_of(worn, slot) >= power_of(item, slot)) {
        continue;
      }
      trace(fmt::format("put on {}", enum_name(item)));
      if (!press("btn_itembox")) return false;
      const bool used = use_from_box(game_, item);
      wait(30);
      for (int i = 0; i < 10 && game_.data1().sub_now != submode::OFF; ++i) {
        press("btn_close");
        wait(20);
      }
      if (!used) {
        trouble_ = fmt::format("could not put on {}", enum_name(item));
        return false;
      }
      return true;
    }
    return false;
  }

  std::string arms() const {
    const data& data1 = game_.data1();
    std::string held;
    for (const item_type item : enum_values<item_type>) {
      const use_type kind = data1.item_p[item].usetype;
      if ((kind == use_type::EQUIP1 || kind == use_type::EQUIP2 || kind == use_type::BATTLE) &&
          data1.player1.item_have[item] > 0) {
        held += fmt::format(" {}x{}", enum_name(item), data1.player1.item_have[item]);
      }
    }
    return held;
  }

  // ---- The hourly mist

  // Of the three gifts of the mist, as their icons show them, the one that helps most against the guards.
  std::string bonus_choice() const {
    const auto worth = [&](int n) {
      using enum item_type;
      object* choice = game_.played().stage1.find_object("btn_bonus" + std::to_string(n));
      if (!choice) return 0;
      const script_item_icon& icon = choice->find<script_item_icon>("bonus_item");
      const use_type kind = game_.data1().item_p[icon.thisitem].usetype;
      if (icon.thisitem == MAGIC_POW) return 60;
      if (icon.thisitem == FLOWERB) return 50;
      if (icon.thisitem == FLOWERH) return 40;
      if (kind == use_type::EQUIP1 || kind == use_type::EQUIP2) return 10 + 3 * icon.thisvalue;
      if (icon.thisitem == GOLD) return icon.thisvalue / 100;
      return 5;
    };
    int chosen = 1;
    for (int n = 2; n <= 3; ++n) {
      if (worth(n) > worth(chosen)) chosen = n;
    }
    return "btn_bonus" + std::to_string(chosen);
  }

  // ---- The world map

  bool choose_area() {
    const data& data1 = game_.data1();
    if (!goal_) return wait(1);
    const int area = area_of_goal();
    if (area < 0) {
      trouble_ = fmt::format("{} is in no area", enum_name(*goal_));
      return false;
    }
    trace(fmt::format("to area {} for {} wearing {} {}; arms{}", area, enum_name(*goal_),
                      enum_name(data1.player1.equip2), enum_name(data1.player1.equip1), arms()));
    if (area == data1.player1.area) return enter_here();
    const int stop = next_stop(area);
    if (stop < 0) {
      trouble_ = fmt::format("no area on the way to {} can be reached", area);
      return false;
    }
    if (!open_area_window(game_, stop)) {
      trouble_ = "the area window did not open";
      return ++misses_ < 20 && wait(60);
    }
    misses_ = 0;
    for (const char* way : {"btn_item", "btn_boots", "btn_walk"}) {
      if (press(way)) {
        ++seen_.travels;
        return game_.step_until([&] { return data1.mode_now == gamemode::LOOK; }, 600) || true;
      }
    }
    press("btn_close");
    if (data1.player1.health >= data1.player1.health_max()) return wait(120);
    return rest();
  }

  bool reachable(int area) const {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    const travel_cost cost = cost_of_travel(player, area, data1.area[area].event_group);
    const bool warp = player.owns(item_type::ANCIENT_BOOK) && player.item_have[item_type::MAGIC_FLY] > 0;
    const bool boots = player.owns(item_type::ANCIENT_BOOTS);
    return warp || cost.walk <= player.health_max() || (boots && cost.boots <= player.health_max());
  }

  // A walk longer than full health goes by way of the reachable area nearest the goal.
  int next_stop(int goal) const {
    if (reachable(goal)) return goal;
    const int here = game_.data1().player1.area;
    int stop = -1;
    for (int area = 0; area < area_count; ++area) {
      if (area == here || !reachable(area)) continue;
      if (stop < 0 || data::distance_2area(area, goal) < data::distance_2area(stop, goal)) stop = area;
    }
    return stop;
  }

  bool enter_here() {
    const data& data1 = game_.data1();
    if (!open_area_window(game_, data1.player1.area)) {
      trouble_ = "the window of this area did not open";
      return ++misses_ < 20 && wait(60);
    }
    misses_ = 0;
    if (press("btn_look")) return true;
    // The last seconds of the hour bar the look: wait for the mist.
    press("btn_close");
    return wait(120);
  }

  int area_of_goal() const {
    const data& data1 = game_.data1();
    for (int area = 0; area < area_count; ++area) {
      for (const block_data& block : data1.area[area].block) {
        if (block.event1 == *goal_) return area;
      }
    }
    return -1;
  }

  // ---- Waiting

  // Away from the game until health is full again.
  bool rest() {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    const int missing = player.health_max() - player.health;
    if (missing <= 0) {
      trouble_ = "resting at full health";
      return false;
    }
    ++seen_.rests;
    trace(fmt::format("rest {} s", missing * player.heal_interval() + 1));
    game_.set_focus(false);
    game_.clock.advance(std::chrono::seconds(missing * player.heal_interval() + 1));
    game_.step();
    game_.set_focus(true);
    const int before = player.health;
    for (int i = 0; i < 600 && player.health == before; ++i) wait(1);
    return true;
  }

  // ---- Hands

  bool press(std::string_view name) {
    const std::vector<reachable_button> shown = game_.buttons();
    const auto found = std::ranges::find(shown, name, &reachable_button::name);
    if (found == shown.end()) return false;
    tap(found->centre);
    return true;
  }

  void tap_block_at(int pos) { tap(vec2{pos_vec(pos)}); }

  void tap(vec2 point) {
    game_.touch({point});
    wait(3);
    game_.touch({});
    wait(1);
  }

  bool wait(int frames) {
    for (int i = 0; i < frames; ++i) {
      const data& data1 = game_.data1();
      const bool was = data1.battle_on_going;
      const gamemode before = data1.mode_now;
      game_.step();
      // The player never runs, so a battle that ends with its block still open was lost.
      if (was && !data1.battle_on_going && data1.block(battle_block_).status != block_status::EVENT_FINISH) {
        ++seen_.defeats;
      }
      if (data1.battle_on_going && !was) {
        battle_block_ = data1.block_pos;
        powered_ = false;
        ++seen_.battles;
        trace(fmt::format("battle with {} at health {}", enum_name(data1.current_event), data1.player1.health));
      }
      if (goal_ && data1.event_on_going && data1.current_event == *goal_) goal_met_ = true;
      if (data1.mode_now != before) trace(fmt::format("screen {}", enum_name(data1.mode_now)));
    }
    seen_.frames += frames;
    return true;
  }

  void trace(const std::string& what) const {
    if (!std::getenv("ORVANTA_ROAD_TRACE")) return;
    const data& data1 = game_.data1();
    std::cout << fmt::format("[{} h{} a{} hp{}] {}\n", seen_.frames, data1.hour_of_game(), data1.player1.area,
                             data1.player1.health, what);
  }

  driver& game_;
  std::string king_name_;
  int start_hour_ = -1;  // the first game hour past the title, once the clock has been set by the server
  tally seen_;
  std::optional<event_type> goal_;
  item_type goal_treasure_ = item_type::NONE;
  bool goal_met_ = false;  // the goal's event has been played since it was set
  int misses_ = 0;
  int battle_block_ = 0;
  bool rearmed_ = false;
  bool powered_ = false;
  int bonus_waits_ = 0;
  bool typed_ = false;  // the name is in the field
  std::string trouble_;
};

}  // namespace orvanta
