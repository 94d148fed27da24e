// The pool of rumours: admission, expiry and the save.
#include <algorithm>
#include <vector>

#include "platform/store/json_record.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr const char* pool_key = "voicedata01";
// Equal to `voice_ages`: a rumour that lived longer would have no group in the list to stand in.
constexpr int lifetime_hours = 6;

// A rumour's age is the hours from its own hour to now.
bool is_sound(const voice_data& v) {
  // Saved text can hold numbers that no enum or table has. The upper bounds are exclusive, and an
  // area of -1 is allowed because the fortune names none.
  return is_member(v.type) && is_member(v.form) && is_member(v.item_consume) && v.area >= -1 && v.area < area_count &&
         v.animal_num >= 0 && v.animal_num < data::ANIMAL_MAX && is_reachable_hour(v.hour);
}

}  // namespace

voice_controller::voice_controller(data& data1, voice_presenter& presenter) : data1(data1), presenter_(presenter) {
  // The callback holds `this`, which is why the service cannot be copied and why the destructor
  // takes the callback back.
  data1.tidy_rumours = [this] {
    voice_data_sort_delete();
    // A rumour that has just expired may have kept the mark of its place out.
    renew_mark_voice();
  };
}

voice_controller::~voice_controller() {
  // `data1` has to outlive the service, since it is written to here.
  data1.tidy_rumours = nullptr;
}

void voice_controller::start() {
  flg_voice_renew = true;
  pre_voice.init();
  search_prm1.init();
  mes_voice = {};
  // A full sweep is the fallback: the load that follows replaces it if the save holds a usable
  // countdown.
  reset_radar_counter();
  load_voice_pool();
  return_proc_ended = false;
}

void voice_controller::init_voice_data() {
  voicepool = {};
}

// Refuses when the pool is full, when the thing has already been found, or when the pool already
// tells of it. `v.hour` must be set, as check_duplication() compares it.
bool voice_controller::check_enable_new_voice(const voice_data& v) {
  const auto slot = std::ranges::find(voicepool, voice_type::NONE, &voice_data::type);
  if (slot == voicepool.end() || check_voice_found_already(v.area, v.id) || check_duplication(v)) return false;
  reserv_number_prevoice = static_cast<int>(slot - voicepool.begin());
  return true;
}

// Call right after check_enable_new_voice() has answered true. The reservation is just a slot
// number, so a sort or another check in between would make this write to the wrong slot.
void voice_controller::set_new_voice(const voice_data& v, int generate_time) {
  voice_data& slot = voicepool[reserv_number_prevoice];
  slot = v;
  slot.hour = data1.hour_of_game();
  slot.generate_time = generate_time;
  // Whatever `v` says, the rumour starts as waiting, and update() will announce it.
  slot.disp = false;
  slot.animation = false;
  const auto animal = std::ranges::find(data1.animal_p, slot.comment, &animal_parameter::name);
  const bool names_animal = slot.type == voice_type::ANIMAL && animal != data1.animal_p.end();
  // The animal is recognised by its name, which must equal the whole comment; anything else gets
  // 0.
  slot.animal_num = names_animal ? static_cast<int>(animal - data1.animal_p.begin()) : 0;
}

// Enters the rumour, dated now, unless it is refused.
bool voice_controller::admit(const voice_data& v) {
  if (!check_enable_new_voice(v)) return false;
  set_new_voice(v, data1.second_of_game());
  return true;
}

bool voice_controller::check_voice_found_already(int anum, int id) const {
  if (anum == -1) return false;
  const auto& blocks = data1.area[anum].block;
  // An id that matches no block of the area counts as not found yet.
  const auto target = std::ranges::find(blocks, id, &block_data::vcid);
  return target != blocks.end() && target->status == block_status::EVENT_FINISH;
}

bool voice_controller::check_duplication(const voice_data& v) const {
  // A held rumour stands in the way if it has the same area and id and is not of a later hour than
  // the new one.
  return std::ranges::any_of(voicepool,
                             [&](const voice_data& held) { return held.tells_same_as(v) && held.hour <= v.hour; });
}

void voice_controller::check_duplication_and_erase(int p) {
  const voice_data& kept = voicepool[p];
  // The kept record is told apart by its address, since by area and id it would match itself and
  // be erased.
  forget([&](const voice_data& v) { return &v != &kept && v.tells_same_as(kept); });
}

int voice_controller::amount_waitting_voice() const {
  return std::ranges::count_if(voicepool, &voice_data::is_waiting);
}

void voice_controller::voice_data_sort_delete() {
  renew_mark_voice();
  // Newest first. Free slots have a time of 0 and so sink below the dated rumours, and equal times
  // keep their order. Slot numbers taken before this no longer hold.
  std::ranges::stable_sort(voicepool, std::greater{}, &voice_data::generate_time);
  const int last_expired_hour = data1.hour_of_game() - lifetime_hours;
  // At hour 16 the last expired hour is 10, so a rumour of hour 10 goes and one of hour 11 stays.
  // The slots are cleared where they stand, which leaves gaps until the next sort.
  forget([&](const voice_data& v) { return v.form != voice_form::MARK && v.hour <= last_expired_hour; });
}

std::string voice_controller::pool_json() const {
  voice_data4save saved;
  saved.init(VOICEMAX);
  std::ranges::copy(voicepool, saved.voice.begin());
  saved.radar_cnt = radar_cnt;
  return to_json(saved);
}

stored_reading voice_controller::overwrite_pool(std::string_view json) {
  const json_document document(json);
  // Everything is read into a copy, so a refusal leaves the live pool and countdown as they were.
  voice_data4save saved;
  saved.init(VOICEMAX);
  saved.radar_cnt = radar_cnt;
  std::vector<std::string> replaced;
  // A shorter list fills the slots it reaches, and leaves the rest free.
  if (!read_json_by_field(document.root(), saved, replaced)) return stored_reading::refused();
  replace_unusable("voice", saved.voice, std::vector<voice_data>(VOICEMAX), is_sound, replaced);
  replace_unusable(
      "radar_cnt", saved.radar_cnt, radar_cnt, [](int frames) { return frames >= 0; }, replaced);
  std::ranges::copy(saved.voice, voicepool.begin());
  radar_cnt = saved.radar_cnt;
  flg_voice_renew = true;
  return {.taken = true, .replaced = std::move(replaced)};
}

void voice_controller::save_voice_pool() {
  // Nothing is written during the tutorial, so an earlier save stays as it is.
  if (data1.player1.progress == game_progress::TUTORIAL) return;
  data1.saves.write(pool_key, pool_json(), "voice を saveした");
}

void voice_controller::load_voice_pool() {
  if (data1.saves.read(pool_key, [this](std::string_view json) { return overwrite_pool(json); })) {
    data1.log.trace("voice を LOADした");
  }
}

}  // namespace orvanta
