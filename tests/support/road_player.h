// A player who goes through the whole game by touches alone, from a new game to the crown and on. It reads the game to
// decide (where each place lies this hour, what lies under the jungle, what the enemy is made of, what the mist
// offers) and moves the clock on to rest; it never writes the game. It fights everything it meets and never runs.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/battle/event_battle.h"
#include "events/battle/script_enemy.h"
#include "flow/move/travel_cost.h"
#include "platform/text/text.h"
#include "presentation/script_item_icon.h"
#include "script/trade.h"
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
    std::vector<std::string> faults;  // errors logged, with where they came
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
    arm_for(temple);
    goal_ = temple;
    goal_treasure_ = treasure;
    const auto result = play_until([&] { return data1.player1.owns(treasure) && at_map(); }, most_frames);
    goal_.reset();
    goal_treasure_ = item_type::NONE;
    return result;
  }

  // After the crown: goes after every treasure not yet owned, one errand at a time, for at most that many frames.
  // Errands that keep failing are put aside for a while; with nothing to do the player waits for the next hour, which
  // brings another rare visitor and moves the places about.
  testing::AssertionResult hunt_everything(long most_frames) {
    const data& data1 = game_.data1();
    const long start = seen_.frames;
    int period = -1;
    while (seen_.frames - start < most_frames && treasures() < treasure_count()) {
      // A new spread of the places every six hours is a fresh chance for the errands put aside.
      if (data1.hour_of_game() / 6 != period) {
        period = data1.hour_of_game() / 6;
        failures_.clear();
      }
      const std::optional<errand> next = plan();
      if (!next) {
        if (!wait_for_next_hour()) return testing::AssertionFailure() << "the next hour never came: " << describe();
        continue;
      }
      const int hour = data1.hour_of_game();
      trace(fmt::format("errand: {} at {}", next->why, enum_name(next->place)));
      const bool rare = next->place == data1.player1.rareevent;
      if (!rare) arm_for(next->place);
      const auto result = run(*next, rare ? 200'000 : 150'000, [&] { return rare && data1.hour_of_game() != hour; });
      if (!next->done() && !rare) ++failures_[next->why];
      if (!next->done()) trace(fmt::format("errand not done: {}", result ? "given up" : result.message()));
      if (next->done()) trace(fmt::format("errand done: {} treasures", treasures()));
    }
    if (treasures() == treasure_count()) return testing::AssertionSuccess();
    std::string missed;
    for (const item_type item : enum_values<item_type>) {
      if (data1.item_p[item].treasure_type != treasure_type::NONE && !data1.player1.owns(item)) {
        missed += fmt::format(" {}", enum_name(item));
      }
    }
    return testing::AssertionFailure() << "still missing:" << missed;
  }

  int treasure_count() const {
    return static_cast<int>(std::ranges::count_if(enum_values<item_type>, [&](item_type item) {
      return game_.data1().item_p[item].treasure_type != treasure_type::NONE;
    }));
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
    const mode_look* look1 = look_of(game_);
    return fmt::format("screen {} overlay {} field {} bans {}/{} area {} health {}/{} goal {} scenes {} buttons {}",
                       enum_name(data1.mode_now), enum_name(data1.sub_now), look1 ? enum_name(look1->mode_now) : "none",
                       data1.touch_ban, data1.touch_pos_ban, data1.player1.area, data1.player1.health,
                       data1.player1.health_max(), goal_ ? enum_name(*goal_) : "none",
                       testing::PrintToString(game_.scenes()), names);
  }

 private:
  // ---- Errands

  // One visit on the way to a treasure: the place to play, what to carry there, and when it has been done.
  struct errand {
    std::string why;
    event_type place;
    std::function<bool()> done;
    std::function<bool(const block_data&)> fits = nullptr;  // which of the place's blocks will do, when not any
    item_type buy = item_type::NONE;                        // what to buy there
    item_type craft = item_type::NONE;                      // what to have made there
  };

  // Every errand that can be run now towards a treasure not yet owned, the rare visitor of this hour first.
  std::vector<errand> open_errands() const {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    using ev = event_type;
    using it = item_type;
    const auto owns = [&player](item_type item) { return [&player, item] { return player.owns(item); }; };
    const auto finished = [&player](event_type event) {
      return [&player, event] { return player.is_finish_forever(event); };
    };
    std::vector<errand> open;
    const event_type rare = player.rareevent;
    if (rare != ev::NONE && !player.owns(rare_treasure(rare))) {
      open.push_back({std::string(enum_name(rare_treasure(rare))), rare, owns(rare_treasure(rare))});
    }
    // Families and clubs first, then the places that wait for them.
    for (const event_type parent : {ev::FAMILY_PAPA, ev::FAMILY_MAMA}) {
      if (!player.owns(it::WHISTLE_GOLD) && !player.is_finish_forever(parent)) {
        open.push_back({std::string(enum_name(parent)), parent, finished(parent)});
      }
    }
    constexpr int sakura_group = 60;
    if (!player.owns(it::NECKLACE_PINK) && !player.marking[sakura_group]) {
      open.push_back({"SAKURA first", ev::CHIKEI_SAKURA, [&player] { return player.marking[sakura_group]; }});
    }
    for (const event_type member :
         {ev::SAKURACLUB1, ev::SAKURACLUB2, ev::SAKURACLUB3, ev::SAKURACLUB4, ev::SAKURACLUB5}) {
      if (!player.owns(it::NECKLACE_PINK) && player.marking[sakura_group] && !player.is_finish_forever(member)) {
        open.push_back({std::string(enum_name(member)), member, finished(member)});
      }
    }
    if (!player.owns(it::GLASS_GOURMET)) {
      const int course = player.event_clear(ev::CHIKEI_GOURMET);
      open.push_back({fmt::format("GOURMET course {}", course), ev::CHIKEI_GOURMET,
                      [&player, course] { return player.event_clear(ev::CHIKEI_GOURMET) != course; }});
    }
    // The animal survey: the notebook, new kinds of animal, and the two who want to hear of them.
    const int surveyed = player.total_animal_find();
    if (!player.owns(it::ANIMAL_CROWN)) {
      if (player.item_have[it::ANIMALNOTE] == 0) {
        open.push_back({"animal note", ev::ANI_LEADER, [&player] { return player.item_have[it::ANIMALNOTE] > 0; }});
      } else if (!player.owns(it::ANIMAL_RING) && surveyed >= 10) {
        open.push_back({"ANIMAL_RING", ev::ANI_LEADER, owns(it::ANIMAL_RING)});
      } else if (player.owns(it::ANIMAL_RING) && surveyed >= data::ANIMAL_MAX) {
        open.push_back({"ANIMAL_CROWN", ev::ANI_DOCTOR, owns(it::ANIMAL_CROWN)});
      } else {
        open.push_back({fmt::format("survey after {} kinds", surveyed), ev::ANIMAL,
                        [&player, surveyed] { return player.total_animal_find() > surveyed; },
                        [&player](const block_data& block) { return player.animal.at(block.ev_param) == 0; }});
      }
    }
    // The red key is sold at the black market.
    if (!player.owns(it::BALLGOLD) && player.item_have[it::KEY_RED] == 0) {
      const auto seller = [&data1](const block_data& block) {
        return data1.human_p.at(block.ev_param).ev_link == ev::SHOP_BLACK4;
      };
      open.push_back(
          {"buy KEY_RED", ev::HUMAN, [&player] { return player.item_have[it::KEY_RED] > 0; }, seller, it::KEY_RED});
    }
    const std::pair<item_type, event_type> places[] = {{it::FROG_GLOVES, ev::CHIKEI_FROG1},
                                                       {it::FROG_HAT, ev::CHIKEI_FROG2},
                                                       {it::UROKO_HANGYO, ev::CHIKEI_HANGYO},
                                                       {it::DISH_GOURMET, ev::GOURMET1},
                                                       {it::ZENCLOUD, ev::SENNIN},
                                                       {it::WHISTLE_GOLD, ev::CHIKEI_NEHAN},
                                                       {it::NECKLACE_PINK, ev::CHIKEI_SAKURA},
                                                       {it::BOSS_BADGE, ev::CHIKEI_TOUZOKU},
                                                       {it::LIFE_CANDLE, ev::CHIKEI_TOMB_SP},
                                                       {it::SHURIKEN, ev::KENSHI},
                                                       {it::GOLEM_HEART, ev::GOLEM2},
                                                       {it::MAJO_BOOK, ev::CHIKEI_HILL_MAJO},
                                                       {it::SWORD_DRAGON, ev::CHIKEI_DRAGONR},
                                                       {it::HUMMER_DRAGON, ev::CHIKEI_DRAGONB},
                                                       {it::DEVILEYE, ev::CHIKEI_JASHIN2},
                                                       {it::BALLGOLD, ev::CHIKEI_REDBOX}};
    for (const auto& [treasure, place] : places) {
      if (!player.owns(treasure)) open.push_back({std::string(enum_name(treasure)), place, owns(treasure)});
    }
    // The statue and the cherry tree give nothing before the family and the club are all there.
    std::erase_if(open, [&player](const errand& e) {
      const auto all_met = [&player](std::initializer_list<event_type> people) {
        return std::ranges::all_of(people, [&player](event_type who) { return player.is_finish_forever(who); });
      };
      return (e.place == ev::CHIKEI_NEHAN && !all_met({ev::FAMILY_PAPA, ev::FAMILY_MAMA})) ||
             (e.place == ev::CHIKEI_SAKURA && player.marking[sakura_group] &&
              !all_met({ev::SAKURACLUB1, ev::SAKURACLUB2, ev::SAKURACLUB3, ev::SAKURACLUB4, ev::SAKURACLUB5}));
    });
    return open;
  }

  // The next errand, the rare visitor of this hour first; none when every open errand was put aside.
  std::optional<errand> plan() const {
    const std::vector<errand> open = open_errands();
    const event_type rare = game_.data1().player1.rareevent;
    // Errands put aside come back once every other one has failed as often.
    int fewest = std::numeric_limits<int>::max();
    for (const errand& e : open) {
      if (e.place != rare && area_of(e.place, e.fits, true) >= 0) fewest = std::min(fewest, failures(e.why));
    }
    for (const errand& e : open) {
      if (area_of(e.place, e.fits, true) < 0 || !can_carry(e.place, e.buy)) continue;
      if (e.place == rare || failures(e.why) <= std::min(fewest, most_failures)) return e;
    }
    return std::nullopt;
  }

  static constexpr int most_failures = 3;
  static constexpr int most_goal_taps = 4;

  int failures(const std::string& why) const {
    const auto found = failures_.find(why);
    return found == failures_.end() ? 0 : found->second;
  }

  static item_type rare_treasure(event_type rare) {
    using enum item_type;
    constexpr item_type treasures[] = {UNICORN_HORN, GUNBAI,      KELMORU_MASK, UFO_GEAR,      UFO_PAD,     UFO_STAR,
                                       ZOMBIE_WATER, TENGU_FAN,   ROBO_LIGHT,   POFU_DRAG,     YETI_MANTLE, CHITEI_PICK,
                                       ZABRUNEK,     TAVELRO_CUP, GOURMET_MAP,  MIRRENO_HAIKU, ANTIK_GEAR,  PELSKA_PIC};
    const int n = to_int(rare) - to_int(event_type::R01_UNICORN);
    return n >= 0 && n < 18 ? treasures[n] : item_type::NONE;
  }

  static const factory_set* recipe_for(item_type item) {
    const std::span<const factory_set> recipes = factory_recipes();
    const auto found = std::ranges::find(recipes, item, &factory_set::item_tg);
    return item == item_type::NONE || found == recipes.end() ? nullptr : &*found;
  }

  // Before a hard fight, the weapon and the shield that the workshop can make from what is held, when they are much
  // better than the best carried against the strongest foe of the place.
  void arm_for(event_type place) {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    const int area = area_of(place);
    if (area < 0) return;
    const event_parameter* strongest = nullptr;
    for (const block_data& block : data1.area[area].block) {
      const event_parameter& row = data1.event_p[block.event1];
      const bool fights = is_guard(block.event1) || (block.event1 == place && row.class_name == "event_battle");
      if (block.status == block_status::EVENT_FINISH || !fights || row.no_attack) continue;
      if (!strongest || row.battle_hp > strongest->battle_hp) strongest = &row;
    }
    if (!strongest) return;
    for (const use_type slot : {use_type::EQUIP2, use_type::EQUIP1}) {
      int carried = 0;
      for (const item_type item : enum_values<item_type>) {
        if (player.item_have[item] > 0 && data1.item_p[item].usetype == slot) {
          carried = std::max(carried, power_against(item, slot, strongest, player.item_have[item]));
        }
      }
      const factory_set* chosen = nullptr;
      int power = carried * 5 / 4;  // worth the walk only when much better
      for (const factory_set& recipe : factory_recipes()) {
        const bool makeable = std::ranges::none_of(recipe.sozai, [&](const material_need& need) {
          return need.item != item_type::NONE && is_short_of(need, player);
        });
        if (!makeable || data1.item_p[recipe.item_tg].usetype != slot) continue;
        if (const int p = power_against(recipe.item_tg, slot, strongest, recipe.val_tg); p > power) {
          power = p;
          chosen = &recipe;
        }
      }
      if (!chosen || area_of(event_type::CHIKEI_FACTORY) < 0) {
        buy_arms(slot, strongest, carried * 5 / 4);
        continue;
      }
      const item_type made = chosen->item_tg;
      const int before = player.item_have[made];
      trace(fmt::format("have {} made against {}", enum_name(made), strongest->name));
      run({fmt::format("make {}", enum_name(made)), event_type::CHIKEI_FACTORY,
           [&player, made, before] { return player.item_have[made] > before; }, nullptr, item_type::NONE, made},
          100'000, [] { return false; });
    }
  }

  // Buys, at a shop open somewhere now, the best weapon or shield for the slot that is worth more than that against
  // the foe, when the gold held pays for it.
  void buy_arms(use_type slot, const event_parameter* foe, int worth) {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    const std::span<const shop_row> rows = gold_shop_rows();
    item_type chosen = item_type::NONE;
    int chosen_row = -1;
    for (int row = 0; row < std::ssize(rows); ++row) {
      for (const sell_item_set& offer : rows[row]) {
        if (offer.item == item_type::NONE || data1.item_p[offer.item].usetype != slot ||
            price_of(offer, data1) > player.item_have[item_type::GOLD] ||
            price_in_gold(offer.item) != price_of(offer, data1)) {
          continue;
        }
        const int p = power_against(offer.item, slot, foe, offer.value);
        if (p <= worth || area_of(event_type::HUMAN, sells_from(row), true) < 0) continue;
        worth = p;
        chosen = offer.item;
        chosen_row = row;
      }
    }
    if (chosen == item_type::NONE) return;
    const int before = player.item_have[chosen];
    trace(fmt::format("buy {} against {}", enum_name(chosen), foe->name));
    run({fmt::format("buy {}", enum_name(chosen)), event_type::HUMAN,
         [&player, chosen, before] { return player.item_have[chosen] > before; }, sells_from(chosen_row), chosen},
        100'000, [] { return false; });
  }

  // A person whose shop sells that row of goods.
  std::function<bool(const block_data&)> sells_from(int row) const {
    return [this, row](const block_data& block) {
      return game_.data1().human_p.at(block.ev_param).text.find(fmt::format("[PANEL_BUY:{}]", row)) !=
             std::string::npos;
    };
  }

  // Plays an errand until it is done, it stops mattering, or the frames run out.
  testing::AssertionResult run(const errand& e, long most_frames, const std::function<bool()>& moot) {
    goal_ = e.place;
    goal_met_ = false;
    step_done_ = e.done;
    goal_fits_ = e.fits;
    buying_ = e.buy;
    crafting_ = e.craft;
    if (e.buy != item_type::NONE || e.craft != item_type::NONE) {
      fetched_from_ = game_.data1().player1.item_have[e.buy != item_type::NONE ? e.buy : e.craft];
    }
    goal_taps_ = 0;
    // Given up on when the goal was met time and again to no end, or what it asks for is nowhere to be found.
    const auto over = [&] { return e.done() || moot() || goal_taps_ >= most_goal_taps || !can_carry(e.place, e.buy); };
    const auto result = play_until([&] { return over() && at_map(); }, most_frames);
    goal_.reset();
    step_done_ = nullptr;
    goal_fits_ = nullptr;
    buying_ = item_type::NONE;
    crafting_ = item_type::NONE;
    return result;
  }

  // ---- What a place asks for

  // What the place asks to be given on this visit, as its words say: the items it asks whether the player has, the
  // key of its lock, and the gold it asks for.
  std::vector<std::pair<item_type, int>> asked_for(event_type place, item_type buy = item_type::NONE) const {
    const data& data1 = game_.data1();
    if (buy != item_type::NONE) return {{item_type::GOLD, price_in_gold(buy)}};
    if (const factory_set* recipe = recipe_for(crafting_); recipe && place == event_type::CHIKEI_FACTORY) {
      std::vector<std::pair<item_type, int>> materials;
      for (const material_need& need : recipe->sozai) {
        if (need.item != item_type::NONE) materials.emplace_back(need.item, need.count);
      }
      return materials;
    }
    const player_status& player = data1.player1;
    const event_parameter& row = data1.event_p[place];
    std::string_view words = row.text;
    // A place that speaks by how often it was cleared asks only in the part for this time.
    const std::string part = fmt::format("[CL{}]", player.event_clear(place));
    if (const auto from = words.find(part); from != std::string_view::npos) {
      words = words.substr(from + part.size());
      if (const auto to = words.find("[CL"); to != std::string_view::npos) words = words.substr(0, to);
    }
    std::vector<std::pair<item_type, int>> asked;
    constexpr std::string_view have = "[HAVE_ITEM:";
    for (auto at = words.find(have); at != std::string_view::npos; at = words.find(have, at + 1)) {
      const std::string_view tag = words.substr(at + have.size());
      const auto bar = tag.find('|');
      const std::optional<item_type> item = parse_enum<item_type>(tag.substr(0, bar));
      if (!item || data1.item_p[*item].treasure_type != treasure_type::NONE) continue;
      asked.emplace_back(*item, std::atoi(std::string(tag.substr(bar + 1)).c_str()));
      break;
    }
    if (const auto gold = words.find("[HAVE_GOLD?]"); gold != std::string_view::npos) {
      const auto param = words.rfind("[PARAM:", gold);
      if (param != std::string_view::npos) {
        asked.emplace_back(item_type::GOLD, std::atoi(std::string(words.substr(param + 7)).c_str()));
      }
    }
    if (row.key != item_type::NONE) {
      // The hermit drinks one potion for each time he was cleared, three in all.
      const int times = place == event_type::SENNIN ? std::max(1, 3 - player.event_clear(place)) : 1;
      asked.emplace_back(row.key, times);
    }
    return asked;
  }

  // The lowest price of the item in the gold shops.
  int price_in_gold(item_type item) const {
    int lowest = std::numeric_limits<int>::max();
    for (const shop_row& row : gold_shop_rows()) {
      for (const sell_item_set& offer : row) {
        if (offer.item == item) lowest = std::min(lowest, price_of(offer, game_.data1()));
      }
    }
    return lowest;
  }

  // The first thing asked for that the player holds too little of.
  std::optional<std::pair<item_type, int>> short_of(event_type place, item_type buy = item_type::NONE) const {
    const player_status& player = game_.data1().player1;
    for (const auto& [item, count] : asked_for(place, buy)) {
      if (player.item_have[item] < count) return std::pair{item, count};
    }
    return std::nullopt;
  }

  // What to fetch next for the goal: what it asks for, else fire for the witch's pots while some lies about.
  std::optional<std::pair<item_type, int>> to_fetch() const {
    if (!goal_) return std::nullopt;
    if (const auto missing = short_of(*goal_, buying_)) return missing;
    constexpr int fire_for_the_pots = 3;
    if (*goal_ == event_type::CHIKEI_HILL_MAJO &&
        game_.data1().player1.item_have[item_type::MAGIC_FIR] < fire_for_the_pots &&
        nearest_source(item_type::MAGIC_FIR) >= 0) {
      return std::pair{item_type::MAGIC_FIR, fire_for_the_pots};
    }
    return std::nullopt;
  }

  // Whether what the place asks for can be found somewhere this hour.
  bool can_carry(event_type place, item_type buy) const {
    const auto missing = short_of(place, buy);
    return !missing || nearest_source(missing->first) >= 0;
  }

  // A block that gives the item and that the player can play: not finished, not barred, not a foe, and not locked
  // against the keys held.
  bool gives(int area, int pos, item_type item) const {
    const data& data1 = game_.data1();
    const block_data& block = data1.area[area].block[pos];
    if (block.status == block_status::EVENT_FINISH || block.status == block_status::FORBIDDEN) return false;
    if (tried_.contains(area * block_count + pos)) return false;
    const event_parameter& row = data1.event_p[block.event1];
    if (row.attribute == attribute::BAD || row.attribute == attribute::SPECIAL || block.event1 == event_type::NONE) {
      return false;
    }
    if (row.key != item_type::NONE && data1.player1.item_have[row.key] <= 0) return false;
    const block_data_tmp& inside = data1.block_tmp[area][pos];
    // A frog statue's gift is counted only when it is given.
    return inside.item1 == item || inside.item2 == item;
  }

  // The area nearest the player that holds a block giving the item, or -1.
  int nearest_source(item_type item) const {
    const data& data1 = game_.data1();
    int found = -1;
    for (int area = 0; area < area_count; ++area) {
      bool here = false;
      for (int pos = 0; pos < block_count && !here; ++pos) here = gives(area, pos, item);
      if (!here) continue;
      if (found < 0 ||
          data::distance_2area(area, data1.player1.area) < data::distance_2area(found, data1.player1.area)) {
        found = area;
      }
    }
    return found;
  }

  // The area to walk to: where something asked for lies, else the goal's.
  int area_to_go() const {
    if (!goal_) return -1;
    if (const auto missing = to_fetch()) {
      if (const int source = nearest_source(missing->first); source >= 0) return source;
    }
    return area_of(*goal_, goal_fits_);
  }

  // ---- Waiting for the hour

  // Away from the game until the next hour, then through its mist back to the map.
  bool wait_for_next_hour() {
    const data& data1 = game_.data1();
    const int renewed = data1.player1.hour_of_map_renew;
    trace("wait for the next hour");
    game_.set_focus(false);
    wind_clock_to_hour(game_, -1);
    game_.step();
    game_.set_focus(true);
    // Until the mist has come and renewed the kingdom.
    return static_cast<bool>(
        play_until([&] { return data1.player1.hour_of_map_renew != renewed && at_map(); }, 100'000));
  }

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
    if (tried_hour_ != data1.hour_of_game()) {
      tried_hour_ = data1.hour_of_game();
      tried_.clear();
    }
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
    if (game_.can_press("btn_ask_ok")) return answer_question();
    if (game_.can_press("btn_buy_cansel")) return shop();
    if (game_.can_press("btn_factory_cansel")) return factory();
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
    if (++idle_ % 20'000 == 0) trace("idle: " + describe());
    return wait(1);
  }

  // Has the workshop make what the errand came for, turning to its page; else leaves the workshop.
  bool factory() {
    const data& data1 = game_.data1();
    constexpr int recipes_on_a_page = 3;
    const std::span<const factory_set> recipes = factory_recipes();
    const auto found = std::ranges::find(recipes, crafting_, &factory_set::item_tg);
    if (crafting_ != item_type::NONE && data1.player1.item_have[crafting_] <= fetched_from_ && found != recipes.end()) {
      const int index = static_cast<int>(found - recipes.begin());
      const int page = index / recipes_on_a_page;
      if (page != data1.factory_page) {
        return (press(page > data1.factory_page ? "btn_factory_next" : "btn_factory_previous") || true) && wait(25);
      }
      if (press(fmt::format("pf_btn_factory{}", index % recipes_on_a_page + 1))) return wait(30);
    }
    return press("btn_factory_cansel") && wait(30);
  }

  // Buys what the errand came for, where this seller offers it; else leaves the shop.
  bool shop() {
    const data& data1 = game_.data1();
    if (buying_ != item_type::NONE && data1.player1.item_have[buying_] <= fetched_from_) {
      const std::string& words = data1.human_p.at(data1.current_ev_param).text;
      constexpr std::string_view panel = "[PANEL_BUY:";
      if (const auto at = words.find(panel); at != std::string::npos) {
        const auto row = static_cast<std::size_t>(std::atoi(words.c_str() + at + panel.size()));
        const std::span<const shop_row> rows = gold_shop_rows();
        for (std::size_t offer = 0; row < rows.size() && offer < rows[row].size(); ++offer) {
          if (rows[row][offer].item == buying_ && press(fmt::format("pf_btn_buy{}", offer + 1))) return wait(30);
        }
      }
    }
    return press("btn_buy_cansel") && wait(30);
  }

  // The first choice, or in an errand's puzzle of three or more choices, the first that leads the talk on. The
  // choices shown are found among those that the script offers.
  std::string answer() const {
    int count = 0;
    while (count < 4 && game_.can_press(fmt::format("btn_select{}", count + 1))) ++count;
    if (count < 3 || !step_done_) return "btn_select1";
    constexpr std::string_view select = "[SELECT:";
    const std::string& words = current_script();
    for (auto at = words.find(select); at != std::string::npos; at = words.find(select, at + 1)) {
      const auto from = at + select.size();
      std::vector<std::string> offered;
      for (auto part = std::string_view(words).substr(from, words.find(']', from) - from); !part.empty();) {
        const auto bar = part.find('|');
        offered.emplace_back(part.substr(0, bar));
        part = bar == std::string_view::npos ? std::string_view{} : part.substr(bar + 1);
      }
      if (static_cast<int>(offered.size()) != count ||
          !std::ranges::all_of(offered, [&](const std::string& o) { return game_.shows_text(o); })) {
        continue;
      }
      for (std::size_t n = 0; n < offered.size(); ++n) {
        if (leads_on(offered[n])) return fmt::format("btn_select{}", n + 1);
      }
    }
    return "btn_select1";
  }

  const std::string& current_script() const {
    const data& data1 = game_.data1();
    return data1.current_event == event_type::HUMAN ? data1.human_p.at(data1.current_ev_param).text
                                                    : data1.event_p[data1.current_event].text;
  }

  // Whether an answer leads the talk on, as its part of the script shows: a part that ends the talk, or that turns at
  // once to the end of the event, does not.
  bool leads_on(const std::string& answer) const {
    const std::string& script = current_script();
    const std::string label = "[LB:" + answer + "]";
    const auto at = script.find(label);
    if (at == std::string::npos) return false;
    const std::string_view rest = std::string_view(script).substr(at + label.size());
    const std::string_view part = rest.substr(0, rest.find("[LB:"));
    if (rest.substr(part.size()).starts_with("[LB:EVENTEND]")) return false;
    const bool ends = part.find("[END]") != std::string_view::npos || part.find("[CLOSE]") != std::string_view::npos;
    return !ends || part.find("[JUMP:") != std::string_view::npos;
  }

  // Turns the answers of a question panel until one that leads the talk on comes up, then gives it.
  bool answer_question() {
    const object* asked = game_.played().stage1.find_object("text_ask");
    const std::string shown = asked ? asked->get<text>().markup() : "";
    if (leads_on(shown) || ++question_turns_ > 4) {
      question_turns_ = 0;
      return press("btn_ask_ok");
    }
    return (press("btn_ask_change") || true) && wait(10);
  }

  bool in_battle() const {
    const data& data1 = game_.data1();
    return data1.battle_on_going && game_.can_press("btn_attack");
  }

  bool fight() {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    // A strong foe is met with spells while they last: power once, sleep once where it takes, then fire where it burns.
    if (const item_type spell = spell_against(); spell != item_type::NONE && press("btn_item_box")) {
      powered_ = powered_ || spell == item_type::MAGIC_POW;
      slept_ = slept_ || spell == item_type::MAGIC_SLP;
      trace(fmt::format("{} against {}", enum_name(spell), enum_name(data1.current_event)));
      use_from_box(game_, spell);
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
    if (target < 0 && goal_ && goal_barred_here()) return wait_out_the_hour();
    if (target < 0) return leave_area();
    const block_data block = data1.block(target);
    const int cost = block.status == block_status::CLOSE ? open_cost() : 0;
    const event_parameter& row = data1.event_p[block.event1];
    const bool foe = row.attribute == attribute::BAD || (row.class_name == "event_battle" && !row.no_attack);
    const player_status& player = data1.player1;
    if (player.progress != game_progress::TUTORIAL &&
        (player.health <= cost + reserve() || (foe && player.health < player.health_max() && !rushed()))) {
      return rest();
    }
    if (data1.block(target).status == block_status::CLOSE) ++seen_.blocks_opened;
    if (block.event1 != *goal_) tried_.insert(player.area * block_count + target);
    if (is_goal(block)) ++goal_taps_;
    trace(fmt::format("tap {} {} {}", target, enum_name(block.event1), enum_name(block.status)));
    tap_block_at(target);
    wait(2);
    return true;
  }

  // The goal lies here but is barred this hour, as a volcano is while it erupts.
  bool goal_barred_here() const {
    const data& data1 = game_.data1();
    if (step_done_ && step_done_()) return false;
    for (int pos = 0; pos < block_count; ++pos) {
      if (is_goal(data1.block(pos))) return data1.block(pos).status == block_status::FORBIDDEN;
    }
    return false;
  }

  // Away from the game until just past the hour; the mist then comes over the field.
  bool wait_out_the_hour() {
    const int hour = game_.data1().hour_of_game();
    if (hour == wound_hour_) return wait(30);
    wound_hour_ = hour;
    trace("wait out the hour");
    game_.set_focus(false);
    wind_clock_to_hour(game_, -1);
    game_.step();
    game_.set_focus(true);
    return wait(1);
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
    if (step_done_ && (step_done_() || goal_taps_ >= most_goal_taps || !can_carry(*goal_, buying_))) return -1;
    if (goal_met_ && goal_treasure_ == item_type::NONE && !step_done_) return -1;
    // What the goal asks for, where it lies here.
    if (const auto missing = to_fetch()) {
      for (int pos = 0; pos < block_count; ++pos) {
        if (gives(data1.player1.area, pos, missing->first)) return pos;
      }
    }
    if (area_to_go() != data1.player1.area) return -1;
    // Guards first, then the goal itself.
    for (const bool guards : {true, false}) {
      for (int pos = 0; pos < block_count; ++pos) {
        const block_data block = data1.block(pos);
        if (block.status == block_status::EVENT_FINISH || block.status == block_status::FORBIDDEN) continue;
        const bool guard = guarding(block.event1);
        if (guards ? guard : is_goal(block)) {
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

  // The spell for this turn against the live foes, or NONE to strike.
  item_type spell_against() const {
    const data& data1 = game_.data1();
    const auto held = [&](item_type spell) { return data1.player1.item_have[spell] > 0; };
    const object* host = game_.played().stage1.find_object("script_controller_event");
    const event_battle* battle = host ? host->try_get<event_battle>() : nullptr;
    if (!battle || data1.remain_magic <= 0) return item_type::NONE;
    int life = 0;
    bool sleeps = false, burns = false, witch = false;
    for (int slot = 0; slot < event_battle::ENEMYMAX; ++slot) {
      if (!battle->enemy_live[slot]) continue;
      const script_enemy& enemy = *battle->pf_enemy_script[slot];
      life += battle->enemy_hp[slot];
      sleeps = sleeps || enemy.event_p1.battle_prm_sleep > 0;
      burns = burns || enemy.event_p1.battle_prm_fire > 0;
      witch = witch || enemy.event1 == event_type::MAJO;  // she calls more pots to the sleepers
    }
    if (life < 200 && !strong(data1.current_event)) return item_type::NONE;
    if (!powered_ && held(item_type::MAGIC_POW)) return item_type::MAGIC_POW;
    if (!slept_ && sleeps && !witch && held(item_type::MAGIC_SLP)) return item_type::MAGIC_SLP;
    if (burns && held(item_type::MAGIC_FIR)) return item_type::MAGIC_FIR;
    return item_type::NONE;
  }

  // A foe worth a spell: a guard, or one with a long life.
  bool strong(event_type event) const {
    const event_parameter& row = game_.data1().event_p[event];
    return guarding(event) || row.battle_hp >= 200 || row.magic_nolimit;
  }

  // A foe that stands between the player and the goal: a temple's guards, or the ghosts of the royal tomb.
  bool guarding(event_type event) const {
    return is_guard(event) || (goal_ == event_type::CHIKEI_TOMB_SP && event == event_type::TOMB_EVIL);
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

  // Back to the world map by the button at the foot of the field; the map tab would only open this area again.
  bool leave_area() { return (press("btn_move") && wait(30)) || wait(1); }

  // ---- Equipment

  // The enemy that the weapon is chosen for: the one fought, else the first guard left in the goal's area.
  const event_parameter* foe() const {
    const data& data1 = game_.data1();
    if (data1.battle_on_going) return &data1.event_p[data1.current_event];
    const int area = goal_ ? area_of(*goal_, goal_fits_) : -1;
    if (area < 0) return nullptr;
    for (const block_data& block : data1.area[area].block) {
      if (block.status != block_status::EVENT_FINISH && guarding(block.event1)) return &data1.event_p[block.event1];
    }
    if (data1.event_p[*goal_].class_name == "event_battle") return &data1.event_p[*goal_];
    return nullptr;
  }

  // What a weapon is worth against the foe: the blows of a turn, past the foe's defence, times the chance to hit; less
  // when so few blows are left in it that it would break before the fight is over.
  int power_of(item_type item, use_type slot) const {
    return power_against(item, slot, foe(), game_.data1().player1.item_have[item]);
  }

  int power_against(item_type item, use_type slot, const event_parameter* enemy, int count) const {
    const data& data1 = game_.data1();
    const item_parameter& row = data1.item_p[item];
    if (slot == use_type::EQUIP1) return row.defence_p;
    static constexpr int hits[][3] = {{90, 0, 0},    {95, 100, 30},  {60, 90, 0},
                                      {85, 100, 30}, {100, 100, 60}, {95, 100, 30}};
    const enemy_type kind_of_foe = enemy ? enemy->enemytype : enemy_type::NORMAL;
    const int kind = kind_of_foe == enemy_type::ROCK ? 1 : kind_of_foe == enemy_type::GHOST ? 2 : 0;
    const int power = kind == 1 ? row.atkrock_p : kind == 2 ? row.atkghost_p : row.attack_p;
    const bool swung = row.attcktype == attack_type::SWORD || row.attcktype == attack_type::HUMMER;
    const int blow =
        std::max(0, power + (swung ? data1.player1.attack_point() : 0) - (enemy ? enemy->battle_def / 2 : 0));
    const int uses = std::max(row.durable_p, 1) * count;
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
    const int area = area_to_go();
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

  // The nearest area that holds the event (one of the blocks that fit, when given), or -1.
  int area_of(event_type event, const std::function<bool(const block_data&)>& fits = nullptr,
              bool open_only = false) const {
    const data& data1 = game_.data1();
    const int here = data1.player1.area;
    int found = -1;
    for (int area = 0; area < area_count; ++area) {
      const bool holds = std::ranges::any_of(data1.area[area].block, [&](const block_data& block) {
        return block.event1 == event && (!fits || fits(block)) &&
               (!(open_only || step_done_) || block.status != block_status::EVENT_FINISH);
      });
      if (holds && (found < 0 || data::distance_2area(area, here) < data::distance_2area(found, here))) found = area;
    }
    return found;
  }

  bool is_goal(const block_data& block) const {
    return goal_ && block.event1 == *goal_ && (!goal_fits_ || goal_fits_(block));
  }

  // ---- Waiting

  // The goal is this hour's rare visitor, and there is no time to rest to full health before the hour is out.
  bool rushed() const {
    const player_status& player = game_.data1().player1;
    const int missing = player.health_max() - player.health;
    return goal_ && *goal_ == player.rareevent && missing * player.heal_interval() + 200 > seconds_left_in_hour();
  }

  int seconds_left_in_hour() const {
    using namespace std::chrono;
    const date_time now = game_.data1().time_now_right();
    return static_cast<int>(duration_cast<seconds>(floor<hours>(now) + hours(1) - now).count());
  }

  // Away from the game until health is full again.
  bool rest() {
    const data& data1 = game_.data1();
    const player_status& player = data1.player1;
    const int missing = player.health_max() - player.health;
    if (missing <= 0) {
      trouble_ = "resting at full health";
      return false;
    }
    // A visitor of this hour is not kept waiting past the hour.
    const int seconds = rushed() ? std::min(missing * player.heal_interval() + 1, seconds_left_in_hour() - 90)
                                 : missing * player.heal_interval() + 1;
    if (seconds <= 0) return wait(60);
    ++seen_.rests;
    trace(fmt::format("rest {} s", seconds));
    game_.set_focus(false);
    game_.clock.advance(std::chrono::seconds(seconds));
    game_.step();
    game_.set_focus(true);
    const int before = player.health;
    for (int i = 0; i < 600 && player.health == before; ++i) wait(1);
    return true;
  }

  // ---- Hands

  bool press(std::string_view name) {
    const std::optional<vec2> centre = game_.button_centre(name);
    if (!centre) return false;
    if (name != last_pressed_) trace(fmt::format("press {}", name));
    last_pressed_ = name;
    tap(*centre);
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
        slept_ = false;
        ++seen_.battles;
        trace(fmt::format("battle with {} at health {}", enum_name(data1.current_event), data1.player1.health));
      }
      if (goal_ && data1.event_on_going && data1.current_event == *goal_) goal_met_ = true;
      if (data1.mode_now != before) trace(fmt::format("screen {}", enum_name(data1.mode_now)));
      note_faults();
    }
    seen_.frames += frames;
    return true;
  }

  // Each error the game logs, with where the player was when it came.
  void note_faults() {
    const data& data1 = game_.data1();
    if (game_.lines.size() < lines_seen_) lines_seen_ = 0;
    for (; lines_seen_ < game_.lines.size(); ++lines_seen_) {
      const log_line& line = game_.lines[lines_seen_];
      if (line.level != log_level::error) continue;
      seen_.faults.push_back(fmt::format(
          "hour {} screen {} mist {} event {} goal {}: {}", data1.hour_of_game(), enum_name(data1.mode_now),
          data1.flg_mist_active, enum_name(data1.current_event), goal_ ? enum_name(*goal_) : "none", line.text));
      trace("fault: " + seen_.faults.back());
    }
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
  bool goal_met_ = false;            // the goal's event has been played since it was set
  std::function<bool()> step_done_;  // the errand under way has been done
  std::function<bool(const block_data&)> goal_fits_;
  item_type buying_ = item_type::NONE;
  item_type crafting_ = item_type::NONE;
  int fetched_from_ = 0;                 // how many of what is bought or made were held before
  std::map<std::string, int> failures_;  // errands that ran out of time, by what they were for
  std::set<int> tried_;                  // area × blocks + block: sources tapped this hour
  int tried_hour_ = -1;
  int wound_hour_ = -1;
  int question_turns_ = 0;
  int goal_taps_ = 0;  // times the errand's goal was tapped
  long idle_ = 0;
  std::size_t lines_seen_ = 0;
  std::string last_pressed_;
  int misses_ = 0;
  int battle_block_ = 0;
  bool rearmed_ = false;
  bool powered_ = false;
  bool slept_ = false;
  int bonus_waits_ = 0;
  bool typed_ = false;  // the name is in the field
  std::string trouble_;
};

}  // namespace orvanta
