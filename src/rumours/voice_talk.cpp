// The rumours that people tell in message scripts, asked for by one or two keywords.
#include "rumours/voice_controller.h"
#include "state/data.h"
#include "state/text/substitution.h"

namespace orvanta {
namespace {

using enum event_type;
using kind = voice_type;

// In each table a later match overrides an earlier one.
struct target_keyword {
  // Matched whole against either keyword of the script, so it must equal the script's word
  // exactly.
  std::string_view word;
  kind vctype;
  // NONE here, as in the two fields below, leaves that part of the search alone, so "BOX" narrows
  // by type and nothing else.
  event_type event = NONE;
  item_type item = item_type::NONE;
  // The people share the event HUMAN, so this one is turned into a person's number that goes into
  // event_prm1.
  event_type person = NONE;
};

// The table's order decides, not the script's: "FLOWERG" with "PLANT" gives event FLOWERG
// whichever of them is asked for first.
constexpr target_keyword target_keywords[] = {
    {"SPIRIT", kind::SPIRIT},
    {"BOX", kind::BOX},
    {"PLANT", kind::PLANT},
    {"ANIMAL", kind::ANIMAL},
    {"HUMAN", kind::HUMAN},
    {"ANCIENT", kind::ANCIENT},
    {"FAIRY", kind::SPIRIT, FAIRY},
    {"FROGZOU", kind::SPIRIT, FROGZOU},
    {"FLOWERG", kind::PLANT, FLOWERG},
    {"FLOWERB", kind::PLANT, FLOWERB},
    {"FLOWERH", kind::PLANT, FLOWERH},
    {"GOLEM1", kind::SPIRIT, GOLEM1},
    {"GOLEM2", kind::SPIRIT, GOLEM2},
    {"ゴールド", kind::BOX, BOXGOLD2},
    {"MUSH2", kind::PLANT, GRASSCOM, item_type::MUSH2},
    {"MUSH3", kind::PLANT, GRASSCOM, item_type::MUSH3},
    {"NUTS3", kind::PLANT, TREECOM, item_type::NUTS3},
    {"NUTS2", kind::PLANT, TREECOM, item_type::NUTS2},
    {"SHOP_JEWEL", kind::HUMAN, HUMAN, item_type::NONE, SHOP_JEWEL},
    {"KASE_RICH", kind::HUMAN, HUMAN, item_type::NONE, KASE_RICH},
    {"SHOP_KEY", kind::HUMAN, HUMAN, item_type::NONE, SHOP_KEY},
    {"SHOP_RARE", kind::HUMAN, HUMAN, item_type::NONE, SHOP_RARE},
    {"古代の泉", kind::ANCIENT, OLDSPRING},
};

// With the word to look for in a place's name.
constexpr std::pair<std::string_view, std::string_view> place_keywords[] = {
    {"火山地帯", "火山地帯"},
    {"神殿", "神殿"},
    {"いにしえの村", "村"},
    {"キャンプ", "キャンプ"},
    {"祭壇", "祭壇"},
    {"かわった場所", search_prm::any_special_place},
    {"ひかる木", "ひかる木"},
    {"魔法使いの丘", "魔法使いの丘"},
    {"マモノの穴", "マモノの穴"},
};

// These two words also stand in range_keywords, and search_for() tests them again for what a range
// cannot express.
constexpr std::string_view rare_keyword = "RARE";
constexpr std::string_view fortune_keyword = "レア占い";

// The two rare words stand last so that they beat a plain range: "WIDE" together with "RARE"
// searches MIDDLE.
constexpr std::pair<std::string_view, voice_search> range_keywords[] = {
    {"NEAR", voice_search::NEAR},
    {"MIDDLE", voice_search::MIDDLE},
    {"WIDE", voice_search::WIDE},
    {"NEARER", voice_search::NEARER},
    {"LAND", voice_search::NOW_LAND},
    {rare_keyword, voice_search::MIDDLE},
    {fortune_keyword, voice_search::NEARER},
};

struct keywords {
  std::string_view first;
  std::string_view second;

  // Compares whole words, so "NEARER" does not also count as "NEAR".
  bool include(std::string_view word) const { return word == first || word == second; }
};

// Walks each table to its end instead of stopping at a hit, which lets two keywords fill different
// fields of one search.
search_prm search_for(const keywords& asked, const data& data1) {
  search_prm s;
  for (const target_keyword& target : target_keywords) {
    if (!asked.include(target.word)) continue;
    s.vctype = target.vctype;
    // Fields that a later match leaves at NONE keep their earlier value: "NUTS2" with "SHOP_KEY"
    // ends with type and event HUMAN but still item NUTS2.
    if (target.event != NONE) s.event1 = target.event;
    if (target.item != item_type::NONE) s.item1 = target.item;
    if (target.person != NONE) s.event_prm1 = data1.number_same_evlink(target.person);
  }
  for (const auto& [word, name_part] : place_keywords) {
    if (asked.include(word)) s.sp_area_name = name_part;
  }
  for (const auto& [word, range] : range_keywords) {
    if (asked.include(word)) s.range = range;
  }
  s.important = asked.include(rare_keyword) ? search_prm::rare_target : search_prm::any_target;
  // Has to follow the target loop, because the player's rare event replaces an event chosen there.
  if (asked.include(fortune_keyword)) s.event1 = data1.player1.rareevent;
  return s;
}

// HUMAN and ANIMAL do not get here from told_by(), which returns for them earlier.
const char* suffix_of(event_type speaker) {
  switch (speaker) {
    case TALKTREE: return "を感じる";
    case GOLEMHUNTER: return "がいるぞ";
    case SHOPFROG: return "があるケロ";
    default: return "があるらしい";
  }
}

// A rumour that so far has only its teller.
voice_data told_by(event_type speaker, int ev_param, const data& data1) {
  if (speaker == ANIMAL) return {};
  // Here ev_param is the index of a person; for other speakers it is not read.
  if (speaker == HUMAN) {
    const human_parameter& person = data1.human_p[ev_param];
    return {.sourcename = person.name, .img_source = person.icon, .suffix = person.voice_suffix};
  }
  const event_parameter& event = data1.event_p[speaker];
  return {.sourcename = event.name, .img_source = event.map_icon2, .suffix = suffix_of(speaker)};
}

// The fortune teller names only the land where the rare event is.
voice_data fortune(const data& data1, int found_area) {
  const event_parameter& rare = data1.event_p[data1.player1.rareevent];
  const human_parameter& teller = data1.human_p[data1.number_same_evlink(SHOP_URANAI)];
  // A negative rareevent_area means that none is set, and the area found by the search steps in.
  // Area 0 is a real one and is used.
  const int area = data1.player1.rareevent_area >= 0 ? data1.player1.rareevent_area : found_area;
  return {
      .type = kind::SPIRIT,
      .img = rare.map_icon1,
      .hour = data1.hour_of_game(),
      .sourcename = teller.name,
      .img_source = teller.icon,
      .comment = coloured("dark_red", rare.name) + "が{" + data1.land_p[land_of_area(area)].name + "}にいるのが見える",
      .id = data1.hour_of_game(),
      .form = voice_form::TALK};
}

}  // namespace

// The teller goes into pre_voice before make_voice() runs, and the result is copied to slot n on
// success. On failure the slot keeps what it held and only the flag tells of it.
void voice_controller::make_human_voice(int n, event_type event1, int ev_param, std::string_view param1,
                                        std::string_view param2) {
  const keywords asked{param1, param2};
  search_prm1 = search_for(asked, data1);
  pre_voice = told_by(event1, ev_param, data1);
  // The slot is checked first, so a bad number is logged and no search is made.
  if (is_message_slot(n) && make_voice(search_prm1)) {
    mes_voice[n] = asked.include(fortune_keyword) ? fortune(data1, pre_voice.area) : pre_voice;
  } else {
    data1.flg_voice_make_failure = true;
  }
  // Done after success and failure alike, so that nothing of this teller stays behind for the next
  // rumour.
  reserv_number_prevoice = 0;
  pre_voice.init();
}

// Gives an empty string for a bad slot or one whose type is NONE. Otherwise the rumour is admitted
// before its sentence is built, and again on each further call.
std::string voice_controller::voice_from_mes_voice(int n) {
  if (!is_message_slot(n) || mes_voice[n].type == kind::NONE) return {};
  admit(mes_voice[n]);
  return mes_voice[n].sentence();
}

// Logs the bad number itself, so callers need only give up.
bool voice_controller::is_message_slot(int n) const {
  if (n >= 0 && n < std::ssize(mes_voice)) return true;
  data1.log.error("ボイス番号がおかしい: {}", n);
  return false;
}

// A negative area leaves out the place and its particle; otherwise the order is place, "に",
// comment, suffix.
std::string voice_data::sentence() const {
  return (area < 0 ? "" : area_label(area) + "に") + comment + suffix;
}

// Differs from sentence() in putting a space after the place instead of the particle.
std::string voice_data::headline() const {
  return (area < 0 ? "" : area_label(area) + " ") + comment + suffix;
}

}  // namespace orvanta
