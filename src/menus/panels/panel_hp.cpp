/*
 * Draws the player's health as a bar, a number and a recovery heart, reading data1.player1 afresh
 * each frame. on_update eases par1 and rolls hp_tmp towards the true health, and show_bar then
 * turns par1 into a place and a colour. set_first brings both to the true value at once, so
 * nothing rolls on opening. disp moves the whole gauge independently of this, through slide_.
 */
#include "menus/panels/panel_hp.h"

#include <algorithm>

#include "menus/panels/rolling.h"
#include "platform/text/text.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float bar_width = 128;
constexpr float bar_easing = 0.1f;  // Of what is left, each frame.
constexpr float ring_from = 0.98f;  // Of the wait for the next point.
constexpr int heart_period = 8;
constexpr float slide_seconds = 0.5f;
constexpr float below_screen = -200;

color_name bar_colour(float ratio) {
  if (ratio < 0.15f) return color_name::HP_RED;
  return ratio < 0.5f ? color_name::HP_YELLOW : color_name::HP_GREEN;
}

}  // namespace

panel_hp::panel_hp(object& owner, data& state, sprite_sheets& sheets)
    : component(owner),
      data1(state),
      sheets_(sheets),
      text_hp(owner.find<text>("text_hp")),
      img_bar(owner.find<image>("img_bar")),
      effect1(owner.find<image>("effect1")),
      img_heart(owner.find<image>("img_heart")) {}

void panel_hp::on_start() {
  // A shake asked for before the gauge started is dropped.
  data1.flg_hp_shake = false;
  effect1.set_active(false);
  set_first();
}

void panel_hp::set_first() {
  hp_tmp = data1.player1.health;
  text_hp.set(hp_tmp);
  par1 = health_ratio();
  img_heart.set_active(false);
  show_bar();
}

void panel_hp::on_update() {
  ++cnt;
  // When health falls from full to half, par1 goes 1, 0.95, 0.905 and so on, slowing as it nears
  // 0.5.
  par1 += (health_ratio() - par1) * bar_easing;
  if (hp_tmp != data1.player1.health) {
    // A gap of 100 closes by 61 in the first frame and a gap of 50 by 11; the last points go one
    // by one.
    hp_tmp = roll_health(hp_tmp, data1.player1.health);
    text_hp.set(hp_tmp);
  }
  show_recovery();
  show_bar();
  // The flag is cleared as it is read, so one request gives one shake.
  if (std::exchange(data1.flg_hp_shake, false)) play(shake(self, 2, 10, 10, 90));
}

void panel_hp::disp(bool onoff) {
  // A slide out that is still under way would hide the gauge at its end.
  slide_.kill();
  const float bottom = data1.pos_standard_under.y;
  if (onoff) {
    self.set_active(true);
    slide_ = play(world_move_y(self, bottom + data1.pos_under_y1, slide_seconds));
  } else {
    // The gauge stays active until the slide ends, so that it can be seen leaving.
    slide_ = play(world_move_y(self, bottom + below_screen, slide_seconds).on_complete([this] { set_active(false); }));
  }
}

float panel_hp::health_ratio() const {
  return std::clamp(static_cast<float>(data1.player1.health) / data1.player1.health_max(), 0.0f, 1.0f);
}

void panel_hp::show_recovery() {
  const player_status& player = data1.player1;
  if (data1.battle_on_going || player.health >= player.health_max()) {
    effect1.set_active(false);
    img_heart.set_active(false);
    return;
  }
  // The ring's own active state keeps it from restarting on each frame spent above ring_from.
  if (player.remain_sec / player.heal_interval() > ring_from && !effect1.self.active()) spread_ring();
  if (cnt % heart_period != 0) return;
  // A remain_sec of half the interval gives 5 - 0.5 = 4.5, so "heart4". The clamp keeps the name
  // between heart0 and heart9.
  const int tenths = static_cast<int>(player.remain_sec * 10 / player.heal_interval() - 0.5f);
  img_heart.picture = sheets_.sprite_data_for_menu(fmt::format("heart{}", std::clamp(tenths, 0, 9)));
  img_heart.set_active(true);
}

void panel_hp::spread_ring() {
  // show_recovery can hide the ring halfway, which leaves its tweens to be stopped here.
  kill_tweens(effect1);
  effect1.set_active(true);
  effect1.self.set_scale(0.5f);
  effect1.tint = colours::white;
  // The fade starts at 1 second and lasts 0.9, so it ends together with the growth, at 1.9.
  sequence(effect1).append(scale_to(effect1, 2.0f, 1.9f)).insert(1, fade(effect1, 0, 0.9f)).then([this] {
    effect1.set_active(false);
  });
}

// The bar slides out of its window to the left, and its stripes creep upwards, one period a second.
void panel_hp::show_bar() {
  img_bar.tint = data1.color(bar_colour(par1));
  // At a par1 of 0.75 the bar stands 32 to the left. The integer division moves the stripes one
  // unit every four frames, from -16 up to -2.
  img_bar.self.position = {(par1 - 1) * bar_width, cnt % 60 / 4 - 16, 0};
}

}  // namespace orvanta
