// The search of the kingdom for something worth telling of, and the rumours about places.
#include "rumours/voice_controller.h"
#include "state/data.h"
#include "state/text/substitution.h"

namespace orvanta {
namespace {

// Tries areas picked by a running number.
struct search_stage {
  // Gives the area for a running number, or a negative value for no area, which make_voice()
  // passes over.
  int (*area_by)(int player_area, int k) = nullptr;
  // A stage left at 0 is skipped without calling its null `area_by`, so stages_of() may fill fewer
  // than three.
  int tries = 0;
};

int area_in_same_land(int player_area, int k) {
  return data::random_area_in_land(land_of_area(player_area), k);
}

int area_anywhere(int, int k) {
  // As many consecutive numbers as there are areas reach each area once, whatever number they
  // start from.
  return k % area_count;
}

constexpr search_stage whole_kingdom{area_anywhere, area_count};

std::array<search_stage, 3> stages_of(voice_search range) {
  switch (range) {
    case voice_search::NOW_LAND: return {{{area_in_same_land, 30}}};
    case voice_search::NEAR: return {{{data::random_near5x5, 25}}};
    case voice_search::MIDDLE: return {{{data::random_near7x7, 49}}};
    case voice_search::WIDE: return {{{data::random_near9x9, 81}}};
    // Widens step by step, so a near find wins over a far one, and the whole kingdom is tried
    // last.
    case voice_search::NEARER: return {{{data::random_near5x5, 21}, {data::random_near7x7, 42}, whole_kingdom}};
    default: return {whole_kingdom};
  }
}

bool is_event_search(const search_prm& s) {
  return s.event1 != event_type::NONE && (s.item1 == item_type::NONE || s.event_prm1 == -1);
}

bool block_matches(const search_prm& s, const block_data& block, const block_data_tmp& hidden) {
  // `important` is a mask: the rare mask 2 refuses an importance of 1, since 1 & 2 = 0, while the
  // mask 3 accepts 1 and 2. An importance of 0 never matches.
  if (!is_event_search(s)) return hidden.vc_type == s.vctype && (hidden.important & s.important) != 0;
  return block.event1 == s.event1 && (s.event_prm1 == -1 || block.ev_param == s.event_prm1) &&
         (s.item1 == item_type::NONE || hidden.item1 == s.item1);
}

bool place_matches(std::string_view word, const event_group_data& group) {
  if (word == search_prm::any_special_place) {
    return group.special != special_area::NONE && group.vctype != voice_type::NONE;
  }
  // Part of the name is enough. An empty word would match every place, but the caller does not
  // search by place without a word.
  return group.name.find(word) != std::string::npos;
}

}  // namespace

bool voice_controller::make_voice(const search_prm& s) {
  // A random start, so that repeated searches do not keep finding the same area first.
  const int first = data1.random.range(0, 1000);
  for (const search_stage& stage : stages_of(s.range)) {
    for (int k = 0; k < stage.tries; ++k) {
      const int area = stage.area_by(data1.player1.area, first + k);
      if (area >= 0 && voice_generate_from(area, s)) return true;
    }
  }
  // The pool is unchanged here, but `pre_voice` may still hold the last candidate that was
  // refused.
  data1.log.error("ボイス作成できず event:{} item1:{}", enum_name(s.event1), enum_name(s.item1));
  return false;
}

bool voice_controller::voice_generate_from(int areanum, const search_prm& s) {
  const int first_block = data1.random.range(0, block_count);
  // Until this hour's mist has come, whatever was found is about to move.
  if (areanum == data1.player1.area || data1.player1.hour_of_map_renew != data1.hour_of_game()) return false;

  if (!is_event_search(s)) {
    // A search for an event skips the places and looks at the blocks alone.
    const event_group_data& group = data1.group_of_area(areanum);
    const bool notable = (s.important & group.important) != 0;
    // A search for a named place ends here either way, and never falls through to the blocks.
    if (!s.sp_area_name.empty()) return notable && place_matches(s.sp_area_name, group) && offer_place(areanum);
    if (notable && group.vctype == s.vctype) return offer_place(areanum);
  }
  for (int i = 0; i < block_count; ++i) {
    // Starts at a random block and wraps round, so each block is looked at once.
    const int pos = (first_block + i) % block_count;
    if (!block_matches(s, data1.area[areanum].block[pos], data1.block_tmp[areanum][pos])) continue;
    // A candidate that is refused, as already found or already told, does not end the search; the
    // next block is tried.
    if (offer_block(areanum, pos, s.vctype)) return true;
  }
  return false;
}

// Fills in what the block tells and leaves the source and the item to spend as the caller set
// them.
bool voice_controller::offer_block(int areanum, int pos, voice_type type) {
  const block_data_tmp& hidden = data1.block_tmp[areanum][pos];
  pre_voice.area = areanum;
  pre_voice.type = type;
  pre_voice.img = hidden.vc_img;
  pre_voice.comment = hidden.vc_word;
  pre_voice.id = data1.area[areanum].block[pos].vcid;
  // Needed before the check, which compares hours, although set_new_voice() dates the rumour
  // again.
  pre_voice.hour = data1.hour_of_game();
  pre_voice.form = voice_form::TALK;
  return check_enable_new_voice(pre_voice);
}

bool voice_controller::offer_place(int areanum) {
  describe_place(areanum, voice_form::TALK);
  return check_enable_new_voice(pre_voice);
}

void voice_controller::describe_place(int areanum, voice_form form) {
  const event_group_data& group = data1.group_of_area(areanum);
  pre_voice.area = areanum;
  pre_voice.type = group.vctype;
  pre_voice.img = group.icon;
  pre_voice.comment = coloured("dark_blue", group.name);
  // The offsets keep the ids of places and memos apart: group 12 becomes 100012, while a memo on
  // area 12 becomes 200012.
  pre_voice.set_area_voice_id(data1.area[areanum].event_group);
  pre_voice.hour = data1.hour_of_game();
  pre_voice.form = form;
}

// What the player has seen needs no announcement.
void voice_controller::record_place(int areanum, voice_form form, std::string_view img_source,
                                    std::string_view ending) {
  // Overwrites the scratch record, so a rumour being made must be entered into the pool before any
  // place is recorded. Clearing it also drops a radar left there as the item to spend.
  pre_voice.init();
  describe_place(areanum, form);
  pre_voice.img_source = img_source;
  pre_voice.comment += ending;
  // admit() leaves the number of the slot it filled in `reserv_number_prevoice`. Setting `disp`
  // there keeps the record from counting as waiting.
  if (admit(pre_voice)) voicepool[reserv_number_prevoice].disp = true;
}

void voice_controller::renew_mark_voice() {
  // The marks are rebuilt from the player's markings each time, so one that was taken off vanishes
  // here. A mark is refused while the pool holds another rumour of the same place.
  forget([](const voice_data& v) { return v.form == voice_form::MARK; });
  for (int area = 0; area < area_count; ++area) {
    const int group = data1.area[area].event_group;
    // A negative group means that the area has none, and must not reach `marking` as an index.
    // Every area of a marked group gets its own mark.
    if (group >= 0 && data1.player1.marking[group]) record_place(area, voice_form::MARK, "chip06", "");
  }
}

void voice_controller::area_visit_voice(int areanum) {
  record_place(areanum, voice_form::RECORD, "chip236", "を発見した");
}

void voice_controller::delete_visit_voice(int areanum) {
  forget([&](const voice_data& v) { return v.form == voice_form::RECORD && v.area == areanum; });
}

void voice_controller::delete_areavoice(int evg_num) {
  // Goes by the id alone, so the tips, records and marks of the group disappear in all of its
  // areas.
  forget([&](const voice_data& v) { return v.id == voice_data::place_id(evg_num); });
}

void voice_controller::set_memo_voice(int areanum, std::string img) {
  // Replaces the whole scratch record; the fields not named return to their defaults.
  pre_voice = {.type = voice_type::MEMO,
               .area = areanum,
               .img = std::move(img),
               .hour = data1.hour_of_game(),
               .img_source = "item134",
               .comment = coloured("dark_brown", "あなたのメモ"),
               .form = voice_form::TALK};
  pre_voice.set_memo_voice_id(areanum);
  // Refused while the area still has a memo in the pool, so a changed memo needs
  // delete_memo_voice() first. Unlike a visit, it enters as waiting and is announced.
  admit(pre_voice);
}

void voice_controller::delete_memo_voice(int areanum) {
  forget([&](const voice_data& v) { return v.type == voice_type::MEMO && v.id == voice_data::memo_id(areanum); });
}

}  // namespace orvanta
