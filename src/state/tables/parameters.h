// The rows of the design tables, as they stand in memory once loaded.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/colour.h"
#include "state/clock/game_time.h"
#include "state/tables/event_type.h"
#include "state/tables/item_type.h"
#include "state/tables/place_types.h"
#include "state/tables/sound_types.h"
#include "state/tables/text_types.h"

namespace orvanta {

struct item_parameter {
  std::string img;
  int price = 0;  // in gold; for a treasure, in units of 10,000 gold
  int attack_p = 0;
  int atkrock_p = 0;
  int atkghost_p = 0;
  int defence_p = 0;
  int recover_p = 0;
  int durable_p = 0;
  int times_p = 0;
  use_type usetype = use_type::NONE;
  disp_type disptype = disp_type::NONE;
  attack_type attcktype = attack_type::PUNCH;
  bool box = false;
  std::string dispname;
  std::string dispname_rich;
  limit_type limit = limit_type::NOLIMIT;
  int treasure_lv = 0;  // the rank at the first find; above 0 marks a treasure
  orvanta::treasure_type treasure_type = orvanta::treasure_type::NONE;
  std::string script_item;
  std::string script_panel;
  std::string caption;
  int rare_level = 0;
};

struct event_parameter {
  std::string class_name;  // the event kind that plays it
  orvanta::attribute attribute = orvanta::attribute::NONE;
  item_type key = item_type::NONE;
  item_type get_item = item_type::NONE;
  int get_val = 0;
  block_status start_block_status = block_status::CLOSE;
  int map_w = 0;  // a landmark's size in blocks
  int map_h = 0;
  std::string map_icon1, map_icon2;
  std::string img_ground;
  std::string img_nml1, img_nml2, img_nml3, img_nml4, img_nml5;
  std::string img_btl, img_slp, img_aft;
  color_name colorback = color_name::NONE;
  int battle_hp = 0;
  int battle_atk = 0;
  int battle_def = 0;
  int battle_prm_sleep = 0;
  int battle_prm_fire = 0;
  bool no_attack = false;
  bool lifegauge = false;
  bool battle_hpsave = false;
  bool npcfloat = false;
  bool leaf_effect = false;
  bool devil_light = false;
  enemy_type enemytype = enemy_type::NORMAL;
  int battle_run = 0;
  disp_in_areaview displevel = disp_in_areaview::NO;
  bool magic_nolimit = false;
  se_name se = se_name::NONE;
  std::string name;
  std::string name_rich;
  std::string rare_sentence;
  std::string text;  // the message script
  float item_appear_dy = 0;
  back_sound bgm = back_sound::NONE;
  treasure_type tre_type = treasure_type::NONE;
  event_type multi_battle1 = event_type::NONE;
  event_type multi_battle2 = event_type::NONE;
  event_type multi_battle3 = event_type::NONE;
  event_type multi_battle4 = event_type::NONE;
  event_type multi_battle5 = event_type::NONE;
};

struct animal_parameter {
  std::string name;  // coloured
  std::string name_non_rich;
  std::string text1;
  std::string icon, img_npc, img_back;
  bool disp_tree = false;
  int recover = 0;
};

struct human_parameter {
  event_type ev_link = event_type::NONE;  // the kind of event the person belongs to
  block_status start_block_status = block_status::CLOSE;
  std::string name;
  std::string icon, img_nml1, img_nml2, img_back;
  std::string voice_suffix;  // how the person ends a rumour
  std::string text;
};

struct hint_parameter {
  hint_type type = hint_type::NONE;
  std::string title;
  std::string text;
  item_type item = item_type::NONE;
  treasure_type tre_type = treasure_type::NONE;
};

struct news_parameter {
  news_type type = news_type::NONE;
  std::string tx_center, tx_under, tx_left;
  colour col_back = colours::clear;
  std::string url1;
  std::string mail_title, mail_body;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  date_time datetime = game_epoch;
};

struct land_parameter {
  std::string name;
  int rock = 0;  // ROCK and LAKE blocks in a plain area of the land
  int lake = 0;
};

// A set of events that moves from area to area as the hours pass.
struct event_group_data {
  land_type land = land_type::NONE;  // the land it must stay in
  special_area special = special_area::NONE;
  item_type eff_notget = item_type::NONE;  // its rumour marks pulse until the player has got this item
  std::string farsight;                    // "NONE" when far sight cannot see it
  int field = 0;                           // the number of the area picture
  back_sound bgm = back_sound::NONE;
  bool marking = false;  // a notable place, which stays on the map once met
  voice_type vctype = voice_type::NONE;
  int important = 0;
  std::string icon;
  std::string name;
  std::string comment;
  std::vector<event_type> evtable;
};

// One entry of a pool of hidden contents.
struct itemgroup {
  item_type item1;
  int value1;
  item_type item2;
  int value2;
  int important;
};

// One entry of what a warehouse or a tomb holds.
struct kura_items {
  item_type item = item_type::NONE;
  int num = 0;

  bool operator==(const kura_items&) const = default;
};

// One reward of the mist's bonus choice.
struct bonus_set {
  item_type item = item_type::NONE;
  int val = 0;
};

// The rows of the ten lands. NONE has no row.
struct land_table : std::array<land_parameter, 10> {
  using array::operator[];
  const land_parameter& operator[](land_type land) const { return (*this)[to_int(land)]; }
};

}  // namespace orvanta
