// The one shared state of a game: the design tables, the kingdom, the player, the clock, and the fields through which
// the screens talk. It needs no window. It is large: keep it on the heap.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/logger.h"
#include "platform/base/random_source.h"
#include "state/player/player_status.h"
#include "state/save/save_keeper.h"
#include "state/shared_fields.h"
#include "state/tables/parameters.h"
#include "state/world/area_data.h"

namespace orvanta {

class device_clock;

// Answers the text of a design table such as "data/item_param"; empty when there is none.
using table_reader = std::function<std::string(std::string_view path)>;

// Reads <asset_folder>/<path>.json.
table_reader tables_in_folder(std::string asset_folder);

class data : public layout_fields,
             public request_fields,
             public touch_fields,
             public map_view_fields,
             public mist_fields,
             public event_fields,
             public interface_fields,
             public backend_fields {
 public:
  static constexpr int ANIMAL_MAX = 30;
  static constexpr int COMMON_ANIMALS = 20;  // the rest are rare
  static constexpr int HUMAN_MAX = 100;
  static constexpr int HINT_MAX = 80;
  static constexpr int AREAMAX = area_count;
  static constexpr int EVENTGROUPMAX = 196;
  static constexpr int NEWS_MAX = 12;
  static constexpr int TIME_PERIOD = 6;  // hours from one drawn distribution to the next

  // The highest parameter that a block of the event can hold: every kind that the animal or the person events play
  // takes it for the animal's or the person's number, a landmark's filler for the landmark's block.
  static constexpr int highest_ev_param(event_type event) {
    using enum event_type;
    if (is_between(event, ANIMAL, ANIM30)) return ANIMAL_MAX - 1;
    if (is_between(event, HUMAN, HU_OTHER) || is_named_person(event)) return HUMAN_MAX - 1;
    return event == CHIKEI_DUMMY ? block_count - 1 : std::numeric_limits<int>::max();
  }

  data(logger& log, random_source& random, const device_clock& clock, save_store& store, table_reader tables,
       std::string device_id);
  data(const data&) = delete;
  data& operator=(const data&) = delete;

  logger& log;
  random_source& random;
  save_keeper saves;  // saves.together(…) makes several saves one transaction

  std::array<colour, 30> cdata;
  land_table land_p;
  enum_array<event_type, event_parameter> event_p;
  enum_array<item_type, item_parameter> item_p;
  std::array<animal_parameter, ANIMAL_MAX> animal_p;
  std::array<human_parameter, HUMAN_MAX> human_p;
  std::array<hint_parameter, HINT_MAX> hint_p;
  std::array<news_parameter, NEWS_MAX> news_p;

  std::array<area_data, AREAMAX> area;
  std::array<event_group_data, EVENTGROUPMAX> event_group;
  group_map fieldmap{};                                            // meaningful only within a renewal
  std::vector<std::array<block_data_tmp, block_count>> block_tmp;  // [area][block]
  player_status player1;

  // Run by the hourly renewal once the kingdom has moved. The rumour service sets it.
  std::function<void()> tidy_rumours;

  // ---- Start-up and tables

  // The whole start-up in its order: the tables, the fresh state, the save, the battle penalty, the hidden contents.
  void start_up();
  void load_item_parameter();
  void load_event_parameter();
  void load_animal_parameter();
  void load_human_parameter();
  void load_hint_parameter();
  void reset_news_parameter();
  void load_news_parameter(std::string_view json);
  void init_game_data();
  void init_save_data();
  // Recomputes the holding limits and the weapons that grow with their rank.
  void renew_parameter();

  // ---- Clock, health and boots

  date_time device_now() const;
  date_time time_now_right() const { return device_now() + timediff_main; }
  int hour_of_game() const { return hour_of_game(time_now_right()); }
  int second_of_game() const { return second_of_game(time_now_right()); }
  static int hour_of_game(date_time t);
  static int second_of_game(date_time t);
  int minute_of_game() const;
  int scond_of_game() const;  // 0..59
  int what_hours_ago(int hour) const { return hour_of_game() - hour; }
  void hp_recovery(float frame_seconds = 1.0f / 60);
  // Call on losing focus, before or after saving. Further saves keep this moment until the absence is credited.
  void begin_absence();
  // Credits the absence that ended with the launch or that begin_absence() began, once.
  void hp_recovery_time_elapsed();
  void using_boots();
  void check_using_boots();
  time_span remain_time_of_using_boots() const;

  // ---- Inventory

  void item_get_from_field(item_type item, int amount);
  void treasure_get(item_type item);
  void item_plus(item_type item, int val);  // applies no limit
  void item_consume(item_type item);        // also stops the radar whose last one this was
  void myitem_dec(item_type item);
  void current_item_consume() { myitem_dec(current_item); }
  void gold_pay(int val) { pay(item_type::GOLD, val); }
  void frog_coin_pay(int val) { pay(item_type::COIN_FROG, val); }
  bool check_hint_new() const;
  void battle_penalty();
  int recover_of_animal_find() const;
  int price_of_treasure(item_type item) const;  // in units of 10,000 gold
  std::string total_gold_of_treasure() const;

  // ---- The hourly renewal

  void data_renew_in_mist();
  void make_fieldmap() { make_fieldmap(hour_of_game()); }
  void set_map_array(group_map& map);
  static int compare_map(const group_map& map1, const group_map& map2);
  static int get_same_place(const group_map& map1, const group_map& map2);
  int get_place(const group_map& map, int group) const;
  static void change_place(group_map& map, int p1, int p2);
  void move_area(group_map& map1, const group_map& map2, int num) const;
  void set_rareevent() { set_rareevent(hour_of_game()); }
  void event_volcano_onoff();
  void set_area_farsight_king();
  void set_area_farsight();
  void set_farsight_one(int group);

  // These pick by a running number, not by a draw, and answer -1 where there is no area.
  static int random_area_in_land(land_type land, int n);
  static int random_near5x5(int centre, int k);
  static int random_near7x7(int centre, int k);
  static int random_near9x9(int centre, int k);
  static float distance_2area(int a1, int a2);

  // ---- Generating an area's blocks

  void make_block_data(int area_num, bool force);
  void set_event_special(int area_num, int anchor, event_type ev);
  void set_event(int area_num, event_type ev, int count, bool finished);
  void set_event_one(int area_num, event_type ev, int place, bool finished, bool jitter);
  int number_from_human(event_type kind, int n) const;
  int number_same_evlink(event_type ev) const;
  int check8(int area_num, int pos) const;
  int check_good(int area_num, int pos) const { return count_beside(area_num, pos, attribute::GOOD); }
  int check_bad(int area_num, int pos) const { return count_beside(area_num, pos, attribute::BAD); }
  void set_hint(int area_num);
  void open_randam_place(int area_num, int n);

  // ---- Hidden contents

  void make_block_tmp();
  void make_block_tmp(int area_num);
  static kura_items item_in_kura(event_type ev, int p);
  static kura_items item_in_tomb(int area_num, int p);

  // ---- Text and colours. Whatever stands between <noparse> and </noparse> is left alone.

  std::string replace_text(std::string t) const;
  static std::string replace_text_color(std::string t);
  static std::string replace_for_voice(std::string t);
  std::string replace_item(std::string t) const;
  void replace_item_event_name();
  // The player's title, or the king's name wrapped so that it shows exactly as typed.
  std::string playername_markup() const;
  colour color(color_name n) const { return cdata[to_int(n)]; }
  colour color_shine_randon();
  colour ToColor(std::string_view text) const;

  // ---- Saving. Nothing is saved during the tutorial.

  void save_player_status();
  void load_player_status();
  void save_area_data();
  void load_area_data();
  std::string player_json() const;
  std::string areas_json() const;
  // These overwrite the fields that the text holds. Text that a load would refuse changes nothing and answers false.
  bool overwrite_player(std::string_view json);
  bool overwrite_areas(std::string_view json);

  // ---- The current area and its blocks

  area_data& current_area() { return area[player1.area]; }
  const area_data& current_area() const { return area[player1.area]; }
  block_data current_block() const { return block(block_pos); }
  block_data block(int pos) const { return current_area().block[pos]; }
  void set_current_block_status(block_status st);
  void set_block_status(int pos, block_status st) { current_area().block[pos].status = st; }
  void set_current_block_evbuf(int num) { current_area().block[block_pos].ev_buf = num; }
  void add_event_find();
  bool check_ancient_guard_live() const;
  bool check_ghost_live() const;

  // ---- Event groups. The searches answer -1 when they find nothing.

  // The group whose blocks the area holds; an empty one before the first renewal.
  const event_group_data& group_of_area(int area_num) const;
  int evgroup_number_at_temple() const;
  int evgroup_number(std::string_view name) const;
  int evgroup2area(int group) const;  // logs a failure
  int event_group2area(int group) const;

  // ---- Small services

  void set_submode_text(window_type type, std::string text1, std::string text2);
  int version_number_to_int(std::string_view v) const;  // 0 for a malformed text
  void check_live_mark_disp();

 private:
  enum class absence { credited, since_last_run, since_focus_loss };

  void load_event_groups();
  stored_reading load_player(std::string_view json);
  void renew_treasure_weapons();
  void stamp_player();
  void pay(item_type currency, int val);
  void make_fieldmap(int hour);
  void separate_maps(group_map& map1, const group_map& map2);
  void set_rareevent(int hour);
  void distribute(int hour);
  void switch_volcano(int area_num, int hour);
  void generate_missing_areas();
  int count_beside(int area_num, int pos, attribute wanted) const;

  const device_clock& clock_;
  table_reader tables_;
  std::string device_id_;
  absence absence_ = absence::since_last_run;
};

}  // namespace orvanta
