// What the rumour service does as time passes: the radar, the announcements, and the player's absence.
#include <algorithm>

#include "platform/scene/frame_time.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int quiet_frames_at_start = 90;
// Counted on `cnt1` together with the quiet start, so the first announcement can come at frame
// 100, the first multiple of 20 that is not below 90.
constexpr int frames_between_announcements = 20;
constexpr int fewest_announced_together = 3;
constexpr float rare_search_chance = 0.3f;

// NONE for an item that is no radar.
voice_type kind_sought_by(item_type radar) {
  using enum voice_type;
  constexpr voice_type kinds[] = {HUMAN, ANIMAL, PLANT, BOX, SPIRIT, ANCIENT};  // the super radars repeat them
  if (!is_between(radar, item_type::RADAR_HUMAN, item_type::SRADAR_ANCIENT)) return NONE;
  // Relies on the radars standing in the enum in the order of `kinds`, the super radars right
  // after the plain ones: an offset of 8 gives 8 % 6 = 2, PLANT.
  return kinds[(to_int(radar) - to_int(item_type::RADAR_HUMAN)) % std::size(kinds)];
}

// Every 2 s in the last 10 s, and every 0.5 s in the last 1.5 s.
bool beeps_at(int frames_left) {
  // A sweep beeps with 599, 479, 359, 239 and 119 frames left, then with 89, 59 and 29.
  return (frames_left < 90 && frames_left % 30 == 29) || (frames_left < 600 && frames_left % 120 == 119);
}

}  // namespace

// Called once a frame. When it returns at the first line neither the radar nor `cnt1` moves. An
// event holds back the announcements but lets the radar run on.
void voice_controller::update() {
  if (data1.mode_now == gamemode::TITLE || data1.flg_mist_active || !return_proc_ended) return;
  ++cnt1;
  step_radar();
  if (data1.event_on_going || cnt1 < quiet_frames_at_start || cnt1 % frames_between_announcements != 0) return;
  if (amount_waitting_voice() == 0 || presenter_.is_showing()) return;

  voice_data_sort_delete();
  data1.flg_itembox_disp_renew = true;
  // Counted again, because some may just have expired.
  if (const int waiting = amount_waitting_voice(); waiting >= fewest_announced_together) {
    notification_voice_all(waiting);
  } else {
    // If the tidying has expired everything that waited, the amount is 0, and the call finds no
    // rumour and just asks for a redraw.
    notification_voice_one(waiting);
  }
}

void voice_controller::step_radar() {
  // A reference into the player's record, so writing NONE below really switches the radar off.
  item_type& radar = data1.player1.radar_running;
  if (radar == item_type::NONE) return;
  // A radar never runs into the next hour's kingdom.
  if (data1.minute_of_game() == 59 && data1.scond_of_game() == 59) {
    radar = item_type::NONE;
    return;
  }
  // The countdown is lowered inside this condition, and a count of 0 is left alone, so it never
  // goes negative here.
  if (radar_cnt > 0 && beeps_at(--radar_cnt)) presenter_.play_sound(se_name::RADAR_ON);
  if (radar_cnt == 0) {
    // After a find the radar goes on with a new sweep; after a failed search it stops.
    if (!make_radar_voice(radar)) {
      radar_no_reaction();
      radar = item_type::NONE;
      presenter_.play_sound(se_name::RADAR_OFF);
    }
    reset_radar_counter();
  }
  // The finished share of the sweep: 300 frames left of 1200 give 0.75.
  data1.radar_running_percent = 1 - static_cast<float>(radar_cnt) / sweep_frames();
}

int voice_controller::sweep_frames() const {
  // radar_speed() is the length of a sweep in seconds, not a rate, so a larger value means a
  // slower radar.
  return data1.player1.radar_speed() * frames_per_second;
}

void voice_controller::set_radar_running(item_type item1) {
  data1.player1.radar_running = item1;
  reset_radar_counter();
}

void voice_controller::reset_radar_counter() {
  radar_cnt = sweep_frames();
  data1.radar_running_percent = 0;
}

bool voice_controller::make_radar_voice(item_type radar1) {
  return make_radar_voice(radar1, data1.second_of_game());
}

bool voice_controller::make_radar_voice(item_type radar1, int generate_time) {
  search_prm1 = {.range = voice_search::NOW_LAND, .vctype = kind_sought_by(radar1)};
  pre_voice.init();
  if (search_prm1.vctype == voice_type::NONE) return false;

  // Set before the search, which fills in the area, the words and the id but leaves these three
  // fields alone.
  pre_voice.img_source = data1.item_p[radar1].img;
  pre_voice.sourcename = data1.item_p[radar1].dispname;
  // The radar is spent in announce(), not here, so a result that is dropped before its
  // announcement costs nothing.
  pre_voice.item_consume = radar1;
  const auto finds = [this](int importance) {
    search_prm1.important = importance;
    return make_voice(search_prm1);
  };
  const bool rare_first = data1.random.real(0, 1) < rare_search_chance;
  // In about three sweeps of ten the rare targets are tried first, and if none is found the search
  // falls back to any target. The other sweeps go straight to any target.
  if ((rare_first && finds(search_prm::rare_target)) || finds(search_prm::any_target)) {
    set_new_voice(pre_voice, generate_time);
    return true;
  }
  reserv_number_prevoice = 0;
  return false;
}

void voice_controller::radar_no_reaction() {
  flg_voice_renew = true;
  presenter_.show_notice("レーダーの反応なし");
}

void voice_controller::announce(int slot) {
  voice_data& rumour = voicepool[slot];
  rumour.disp = true;
  rumour.animation = true;
  if (rumour.item_consume != item_type::NONE) data1.item_consume(rumour.item_consume);
  // Other records of the same thing go, waiting ones included, so they are neither announced nor
  // charged for later.
  check_duplication_and_erase(slot);
}

void voice_controller::notification_voice_one(int amount) {
  const auto rumour = std::ranges::find_if(voicepool, &voice_data::is_waiting);
  if (rumour != voicepool.end()) {
    // With two waiting, the first banner holds for 0.7 s to make way; the second is then alone and
    // holds for 2 s.
    presenter_.show_banner(*rumour, amount == 1 ? 2.0f : 0.7f);
    announce(static_cast<int>(rumour - voicepool.begin()));
  }
  flg_voice_renew = true;
}

void voice_controller::notification_voice_all(int amount) {
  for (int slot = 0; slot < VOICEMAX; ++slot) {
    // Each slot is tested as the loop reaches it, because announcing an earlier one may have
    // erased it.
    if (voicepool[slot].is_waiting()) announce(slot);
  }
  flg_voice_renew = true;
  presenter_.show_notice(fmt::format("{}個の発見がありました", amount));
  presenter_.play_sound(se_name::NOTIFICATION);
}

// Makes now, dated ahead, what the radar would find in the rest of the hour.
void voice_controller::voice_proc_when_go_background() {
  // Still held from the last absence, whose results stand.
  if (!return_proc_ended) return;
  // Holds update() until the return, so the radar cannot make the same results a second time.
  return_proc_ended = false;

  player_status& player = data1.player1;
  player.time_none_search = 0;
  if (player.radar_running == item_type::NONE) return;

  const date_time now = data1.time_now_right();
  // No more results than radars held, since each one spends a radar when announced.
  for (int i = 0; i < player.item_have[player.radar_running]; ++i) {
    // The first result is due when the present sweep ends and the others a sweep apart: with 10 s
    // left and sweeps of 30 s, after 10, 40 and 70 s.
    const date_time due = now + std::chrono::seconds(radar_cnt / frames_per_second + i * player.radar_speed());
    if (data::hour_of_game(due) != data::hour_of_game(now)) return;
    if (!make_radar_voice(player.radar_running, data::second_of_game(due))) {
      // The moment when the search came up empty. On return it tells whether the radar would have
      // stopped by then; 0 means that no search failed.
      player.time_none_search = data::second_of_game(due);
      return;
    }
  }
}

// Keeps the results whose moment has come, and puts the radar where it would be by now.
void voice_controller::voice_proc_when_return_forground() {
  data1.log.trace("voice復帰処理");
  if (return_proc_ended) return;
  return_proc_ended = true;

  const date_time now = data1.time_now_right();
  const int second = data::second_of_game(now);
  // Results not yet due are dropped, as the radar is running again and will search for itself.
  forget([&](const voice_data& v) { return v.generate_time > second; });

  player_status& player = data1.player1;
  const bool ran_dry = player.time_none_search != 0 && player.time_none_search < second;
  // The radar also goes off if the hour has changed since the time stamp, just as step_radar()
  // stops it at the end of an hour.
  if (ran_dry || data::hour_of_game(player.time_stamp) != data::hour_of_game(now)) {
    player.radar_running = item_type::NONE;
    player.time_none_search = 0;
  }

  // A clock that reads earlier than the time stamp counts as no absence.
  const std::int64_t seconds_away = std::max<std::int64_t>(0, whole_seconds(now - player.time_stamp));
  const std::int64_t frames_left = radar_cnt - seconds_away * frames_per_second;
  // The sweeps completed while away are taken off. With sweeps of 1800 frames, 600 left and 50 s
  // away, 600 - 3000 = -2400 leaves a remainder of -600, which wraps to 1200 frames to go.
  radar_cnt = frames_left >= 0 ? static_cast<int>(frames_left)
                               : wrapped(static_cast<int>(frames_left % sweep_frames()), sweep_frames());
}

}  // namespace orvanta
