// The player's whole progress, saved as one record, and the values that follow from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/clock/game_time.h"
#include "state/tables/event_type.h"
#include "state/tables/item_type.h"

namespace orvanta {

ORVANTA_ENUM(game_progress, TUTORIAL, PLAY, ENDING);

struct player_status {
  // The clear count of an event that never comes back.
  static constexpr int EVENT_FINISH = 10000;
  static constexpr int highest_rank = 4;
  static constexpr int highest_level = 99;
  static constexpr int highest_health = 999;
  // No count is taken beyond this either way, far enough from the ends of int for the rest of the game to add to it.
  static constexpr int most_held = 1'000'000'000;
  // The most seconds that `remain_sec` gathers, however long the game was away.
  static constexpr float longest_credit_seconds = 3600;
  // The plants that wither into FLOWER_SPOIL at every renewal.
  static constexpr std::array perishables = {item_type::FLOWERG, item_type::FLOWERB, item_type::FLOWERH,
                                             item_type::MUSH1,   item_type::MUSH2,   item_type::MUSH3,
                                             item_type::MUSH4,   item_type::RAINLEAF};
  // The event group of the king's home, where a new game begins.
  static constexpr int king_group = 5;

  int level = 1;  // the level shown is mainlevel() + 1, not this
  int health = 100;
  int times_frog = 0;    // frog-coin gifts since the last renewal
  float remain_sec = 0;  // seconds gathered towards the next point of health
  int volume_se = 80;    // 0..100
  int volume_music = 80;
  int area = 104;
  date_time time_stamp = game_epoch;       // the last save, on the game clock
  enum_array<item_type, int> item_have{};  // a treasure has 1 when ready, 0 when used or broken
  enum_array<item_type, int> item_max{};
  enum_array<item_type, int> item_dmg{};
  enum_array<item_type, bool> item_got_flg{};
  item_type radar_running = item_type::NONE;
  item_type recent_treasure = item_type::NONE;
  enum_array<item_type, int> treasure{};  // the rank 1..4; 0 when not owned
  std::array<int, 30> animal{};           // survey counts
  std::array<bool, 6> voice_filter{};
  std::array<bool, 7> voice_filter_time{};  // by age in hours
  std::array<int, 80> hint_have{};          // 0 not found, 1 unread, 2 read
  std::array<bool, 196> marking{};          // per event group: met
  enum_array<event_type, int> event_clear_time{};
  std::array<int, 16> farsight_area{};
  int farsight_king = -1;
  int shop_hour = 0;
  std::array<int, 15> shop_item{};
  std::array<bool, 15> shop_done{};
  bool mapmode_is_move = true;
  int hour_of_map_renew = 0;
  item_type equip1 = item_type::NONE;  // the shield
  item_type equip2 = item_type::NONE;  // the weapon
  date_time timestamp_boots = game_epoch;
  int battle_interrupt_penalty = 0;
  bool hint_rule_onoff = true;
  bool hint_tech_onoff = true;
  bool hint_kodai_onoff = true;
  bool hint_mori_onoff = true;
  bool hint_high_onoff = true;
  bool hint_rare_onoff = true;
  float hint_scroll_y = 0;
  int time_none_search = 0;  // the game second at which a radar run ahead found nothing
  game_progress progress = game_progress::TUTORIAL;
  int rareevent_area = 0;
  event_type rareevent = event_type::NONE;
  int mist_count = 0;
  std::string custom_id;
  std::string kingname = "？？？";

  player_status();

  // Back to the record of a new game, begun at `now` on the device of that identifier.
  void init(date_time now = game_epoch, std::string device_id = {});

  void health_add(int val);
  void limitter();
  void event_clear_plus(event_type event, int add) { event_clear_time[event] += add; }
  void set_event_finish_forever(event_type event) { event_clear_time[event] = EVENT_FINISH; }

  bool owns(item_type item) const { return treasure[item] != 0; }
  int event_clear(event_type event) const { return event_clear_time[event]; }
  bool is_finish_forever(event_type event) const { return event_clear_time[event] == EVENT_FINISH; }

  int mainlevel() const;
  int amount_treasure() const;
  int ancient_treasure_have() const;
  std::string playername() const;  // bare text; data::playername_markup() is the form to show
  int health_max() const;
  int attack_point() const;
  int defense_point() const { return attack_point(); }
  float battle_powup() const;
  int multi_gold() const;
  int heal_interval() const;  // seconds per point of health
  float walk_dec_health() const;
  int recover_of_mist() const;
  int magic_level() const;
  float empty_open_power() const;
  float weapon_hard_break() const;
  int food_recover_plus() const;
  float run_trap_damage_percent() const;
  int radar_speed() const;  // seconds per sweep
  int farsight_level() const;
  int total_animal_find() const;
  int coin_frog_value() const;
  static constexpr int item_have_max() { return 99; }
  static constexpr time_span ancient_boots_recover() { return std::chrono::minutes{10}; }

  static void fields(auto& self, auto&& visit) {
    visit("level", self.level);
    visit("health", self.health);
    visit("times_frog", self.times_frog);
    visit("remain_sec", self.remain_sec);
    visit("volume_se", self.volume_se);
    visit("volume_music", self.volume_music);
    visit("area", self.area);
    visit("time_stamp", self.time_stamp);
    visit("item_have", self.item_have);
    visit("item_max", self.item_max);
    visit("item_dmg", self.item_dmg);
    visit("item_got_flg", self.item_got_flg);
    visit("radar_running", self.radar_running);
    visit("recent_treasure", self.recent_treasure);
    visit("treasure", self.treasure);
    visit("animal", self.animal);
    visit("voice_filter", self.voice_filter);
    visit("voice_filter_time", self.voice_filter_time);
    visit("hint_have", self.hint_have);
    visit("marking", self.marking);
    visit("event_clear_time", self.event_clear_time);
    visit("farsight_area", self.farsight_area);
    visit("farsight_king", self.farsight_king);
    visit("shop_hour", self.shop_hour);
    visit("shop_item", self.shop_item);
    visit("shop_done", self.shop_done);
    visit("mapmode_is_move", self.mapmode_is_move);
    visit("hour_of_map_renew", self.hour_of_map_renew);
    visit("equip1", self.equip1);
    visit("equip2", self.equip2);
    visit("timestamp_boots", self.timestamp_boots);
    visit("battle_interrupt_penalty", self.battle_interrupt_penalty);
    visit("hint_rule_onoff", self.hint_rule_onoff);
    visit("hint_tech_onoff", self.hint_tech_onoff);
    visit("hint_kodai_onoff", self.hint_kodai_onoff);
    visit("hint_mori_onoff", self.hint_mori_onoff);
    visit("hint_high_onoff", self.hint_high_onoff);
    visit("hint_rare_onoff", self.hint_rare_onoff);
    visit("hint_scroll_y", self.hint_scroll_y);
    visit("time_none_search", self.time_none_search);
    visit("progress", self.progress);
    visit("rareevent_area", self.rareevent_area);
    visit("rareevent", self.rareevent);
    visit("mist_count", self.mist_count);
    visit("custom_id", self.custom_id);
    visit("kingname", self.kingname);
  }

  bool operator==(const player_status&) const = default;
};

// A sum of counts, kept within player_status::most_held either way. Scripts may name any number.
int saturated(std::int64_t sum);

}  // namespace orvanta
