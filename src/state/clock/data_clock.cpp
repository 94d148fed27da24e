// The game clock, and what comes back with time: health and the ancient boots.
#include <algorithm>

#include "platform/device/device_clock.h"
#include "state/data.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

time_span time_into_hour(date_time t) {
  return t - std::chrono::floor<std::chrono::hours>(t);
}

}  // namespace

date_time data::device_now() const {
  return clock_.now();
}

int data::hour_of_game(date_time t) {
  // Whole hours only: 27 hours and 30 minutes after the epoch give 27.
  return static_cast<int>((t - game_epoch) / 1h);
}

int data::second_of_game(date_time t) {
  return static_cast<int>(whole_seconds(t - game_epoch));
}

int data::minute_of_game() const {
  return static_cast<int>(time_into_hour(time_now_right()) / 1min);
}

int data::scond_of_game() const {
  // At 14:05:42 the time into the hour is 5 minutes 42 seconds, and the remainder by a minute
  // leaves 42.
  return static_cast<int>(whole_seconds(time_into_hour(time_now_right()) % 1min));
}

void data::hp_recovery(float frame_seconds) {
  if (battle_on_going || player1.progress == game_progress::TUTORIAL) return;
  // Full health drops the saved time, so the next wound starts a fresh wait.
  if (player1.health >= player1.health_max()) {
    player1.remain_sec = 0;
    return;
  }
  // The credit is capped before it is spent, and what is left after the loop carries over: 25
  // seconds at an interval of 10 heal two points and leave 5.
  player1.remain_sec = std::min(player1.remain_sec + frame_seconds, player_status::longest_credit_seconds);
  while (player1.remain_sec > player1.heal_interval()) {
    player1.remain_sec -= player1.heal_interval();
    player1.health_add(1);
  }
}

void data::begin_absence() {
  // Stamp before marking the absence, because stamp_player does nothing once it is marked. A
  // second call therefore keeps the first moment.
  stamp_player();
  absence_ = absence::since_focus_loss;
}

// An absence that has not been credited yet is measured from the stamp, so the stamp must not move on.
void data::stamp_player() {
  if (player1.progress == game_progress::TUTORIAL || absence_ == absence::since_focus_loss) return;
  player1.time_stamp = time_now_right();
}

void data::hp_recovery_time_elapsed() {
  if (absence_ == absence::credited) return;
  // Closes the absence, so a repeated call adds nothing and stamp_player may move the stamp again.
  absence_ = absence::credited;

  const float away = static_cast<float>(whole_seconds(time_now_right() - player1.time_stamp));
  // A clock set back makes away negative; the clamp then stops the credit at zero.
  player1.remain_sec = std::clamp(player1.remain_sec + away, 0.0f, player_status::longest_credit_seconds);
  while (player1.remain_sec >= player1.heal_interval()) {
    player1.remain_sec -= player1.heal_interval();
    player1.health_add(1);
    // Dropping the rest at full health also ends the loop.
    if (player1.health >= player1.health_max()) player1.remain_sec = 0;
  }
}

void data::using_boots() {
  player1.item_have[item_type::ANCIENT_BOOTS] = 0;
  player1.timestamp_boots = time_now_right();
  boots_start_effect = true;
}

void data::check_using_boots() {
  // Boots do not come back while the mist is active.
  if (flg_mist_active || !player1.owns(item_type::ANCIENT_BOOTS)) return;
  if (time_now_right() - player1.timestamp_boots > player1.ancient_boots_recover()) {
    player1.item_have[item_type::ANCIENT_BOOTS] = 1;
  }
}

time_span data::remain_time_of_using_boots() const {
  // Never negative: once the wait is over it answers zero.
  return std::max(time_span{0}, player1.ancient_boots_recover() - (time_now_right() - player1.timestamp_boots));
}

void data::check_live_mark_disp() {
  // The time is taken once, so all news is measured against the same moment. An item counts from
  // its start up to, but not including, one hour later.
  exist_live_mark = std::ranges::any_of(news_p, [now = time_now_right()](const news_parameter& news) {
    const auto since_start = whole_seconds(now - news.datetime);
    return news.type == news_type::LIVE && since_start >= 0 && since_start < whole_seconds(1h);
  });
}

}  // namespace orvanta
