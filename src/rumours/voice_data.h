// One rumour: a tip that something lies in an area. And the terms of a search for something to tell of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/tables/event_type.h"
#include "state/tables/item_type.h"
#include "state/tables/text_types.h"

namespace orvanta {

struct voice_data {
  voice_type type = voice_type::NONE;  // NONE marks a free slot
  int area = -1;                       // -1 for the fortune, which names none
  std::string img;
  int hour = 0;            // the game hour when it entered the pool
  int generate_time = 0;   // a game second; in the future for a radar result made ahead
  bool disp = false;       // announced
  bool animation = false;  // its marker has yet to pop in
  std::string sourcename;
  std::string img_source;
  item_type item_consume = item_type::NONE;  // spent when the rumour is announced
  std::string comment;
  std::string suffix;
  int id = 0;  // with `area`, the identity of the thing told of
  voice_form form = voice_form::NONE;
  int animal_num = 0;

  static constexpr int place_id(int group_num) { return group_num + 100000; }
  static constexpr int memo_id(int area_num) { return area_num + 200000; }

  void init() { *this = {}; }
  void deepcopy(const voice_data& v) { *this = v; }
  voice_data ShallowCopy() const { return *this; }
  void set_area_voice_id(int group_num) { id = place_id(group_num); }
  void set_memo_voice_id(int area_num) { id = memo_id(area_num); }

  // As a teller says it: the area, the words and the ending, with the colour words still in them.
  std::string sentence() const;
  // As a banner and the list show it: the area stands apart, as a label, before the words.
  std::string headline() const;
  bool is_waiting() const { return type != voice_type::NONE && !disp; }
  bool tells_same_as(const voice_data& other) const { return area == other.area && id == other.id; }

  static void fields(auto& self, auto&& visit) {
    visit("type", self.type);
    visit("area", self.area);
    visit("img", self.img);
    visit("hour", self.hour);
    visit("generate_time", self.generate_time);
    visit("disp", self.disp);
    visit("animation", self.animation);
    visit("sourcename", self.sourcename);
    visit("img_source", self.img_source);
    visit("item_consume", self.item_consume);
    visit("comment", self.comment);
    visit("suffix", self.suffix);
    visit("id", self.id);
    visit("form", self.form);
    visit("animal_num", self.animal_num);
  }

  bool operator==(const voice_data&) const = default;
};

// The pool as it is saved: every slot, the free ones too, and the radar's countdown.
struct voice_data4save {
  std::vector<voice_data> voice;
  int radar_cnt = 0;

  void init(int max) {
    voice.assign(max, voice_data{});
    radar_cnt = 0;
  }

  static void fields(auto& self, auto&& visit) {
    visit("voice", self.voice);
    visit("radar_cnt", self.radar_cnt);
  }
};

// Which areas a search tries.
ORVANTA_ENUM(voice_search, NOW_LAND, ALL_LAND, NEAR, MIDDLE, WIDE, NEARER);

struct search_prm {
  // Masks for `important`.
  static constexpr int any_target = 3;
  static constexpr int rare_target = 2;
  // The `sp_area_name` that every special place answers to.
  static constexpr std::string_view any_special_place = "かわった場所";

  voice_search range = voice_search::ALL_LAND;
  voice_type vctype = voice_type::NONE;
  event_type event1 = event_type::NONE;  // NONE searches by kind or place
  int event_prm1 = -1;                   // -1 for any
  item_type item1 = item_type::NONE;
  std::string sp_area_name;  // a word of the place's name
  int important = 0;

  void init() { *this = {}; }
};

}  // namespace orvanta
