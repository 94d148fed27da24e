// One area of the kingdom with its blocks, and what a block hides.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/tables/event_type.h"
#include "state/tables/item_type.h"
#include "state/tables/text_types.h"
#include "state/world/geography.h"

namespace orvanta {

struct block_data {
  block_status status = block_status::CLOSE;
  event_type event1 = event_type::NONE;
  int ev_param = 0;  // the animal, the person, a filler's landmark block, or a number that selects the contents
  int ev_buf = 0;    // kept for the event across visits
  int vcid = 0;      // what rumours know the block by

  static void fields(auto& self, auto&& visit) {
    visit("status", self.status);
    visit("event1", self.event1);
    visit("ev_param", self.ev_param);
    visit("ev_buf", self.ev_buf);
    visit("vcid", self.vcid);
  }

  bool operator==(const block_data&) const = default;
};

struct area_data {
  static constexpr int FIND_MAX = 24;
  static constexpr int MEMO_MAX = 20;  // memo marks to choose from

  land_type land = land_type::NONE;
  int event_group = -1;
  std::string descript;
  bool flg_visit_renew = false;  // false from the blocks' generation until the next visit
  int jungle = 0;                // 0..2
  std::array<block_data, block_count> block{};
  int memo = -1;
  std::string special_name;
  std::string special_img;
  int visit_time = 0;  // a game hour
  int last_good = 0;   // good things left at the last visit

  // What the area window lists.
  std::array<item_type, FIND_MAX> find_item{};
  std::array<int, FIND_MAX> find_val{};
  std::array<event_type, FIND_MAX> find_event{};
  std::array<block_status, FIND_MAX> find_event_status{};
  std::array<int, FIND_MAX> find_event_prm{};

  // Records a visit. The lists start afresh if the blocks have changed since the last one.
  void visit(int time, std::string name, std::string img);

  static void fields(auto& self, auto&& field) {
    field("land", self.land);
    field("event_group", self.event_group);
    field("descript", self.descript);
    field("flg_visit_renew", self.flg_visit_renew);
    field("jungle", self.jungle);
    field("block", self.block);
    field("memo", self.memo);
    field("special_name", self.special_name);
    field("special_img", self.special_img);
    field("visit_time", self.visit_time);
    field("last_good", self.last_good);
    field("find_item", self.find_item);
    field("find_val", self.find_val);
    field("find_event", self.find_event);
    field("find_event_status", self.find_event_status);
    field("find_event_prm", self.find_event_prm);
  }

  bool operator==(const area_data&) const = default;
};

// The kingdom as it is saved: every area in order.
struct area_data4save {
  static constexpr std::string_view member = "area";

  std::array<area_data, area_count> area;

  static void fields(auto& self, auto&& visit) { visit(member, self.area); }
};

// What a block gives and how a rumour names it. Derived from the block, so never saved.
struct block_data_tmp {
  item_type item1 = item_type::NONE;
  int value1 = 0;
  item_type item2 = item_type::NONE;
  int value2 = 0;
  voice_type vc_type = voice_type::NONE;
  std::string vc_word;
  std::string vc_suffix;
  std::string vc_img;
  int important = 0;

  bool operator==(const block_data_tmp&) const = default;
};

}  // namespace orvanta
