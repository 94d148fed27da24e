/*
 * Lays out the announced rumours as a scrolling list, grouped by the hour in which they entered
 * the pool, with a fixed set of row objects shared by the groups. The constructor wires the
 * buttons and makes the group panels, on_start() makes the rows and does the first layout, and
 * on_update() lays out again when the rumour service asks for it. A layout is one pass from the
 * newest group to the oldest: disp_voice_all() resets the counters, the methods below it advance
 * them, and next_line_y() turns them into a position, so the order of those calls decides where
 * things stand.
 */
#include "rumours/mode_voice.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "presentation/sprite_sheets.h"
#include "rumours/voice_controller.h"
#include "rumours/voice_views.h"
#include "state/data.h"

namespace orvanta {
namespace {

// In the order of `filtered_kinds`.
constexpr std::string_view filter_buttons[] = {"btn_filter_human", "btn_filter_animal", "btn_filter_nuts",
                                               "btn_filter_box",   "btn_filter_fairy",  "btn_filter_ancient"};
constexpr colour filter_off{0.2f, 0.2f, 0.2f, 1};
constexpr float line_height = 80;
// Extra space for each header already placed, on top of the line that the header itself takes.
constexpr float group_gap = 28;
constexpr float fold_seconds = 0.2f;

// In no time means now, not in the next frame.
void slide(object& target, vec3 to, float seconds) {
  // A move still running from an earlier layout would go on changing the position after this call.
  kill_tweens(target);
  if (seconds == 0) {
    target.position = to;
  } else {
    play(move_to(target, to, seconds));
  }
}

}  // namespace

mode_voice::mode_voice(object& owner, voice_controller& rumours, const sprite_sheets& sheets, sound_controller& sound)
    : component(owner),
      data1(rumours.data1),
      voice1(rumours),
      sheets_(sheets),
      sound1(sound),
      canvas_scroll(owner.find("canvas_scroll")),
      no_voice(owner.find("no_voice")),
      text_setsumei(owner.find("text_setsumei")),
      text_empty_(owner.find("text_empty")),
      panel_filter(owner.find("panel_filter")) {
  // One index ties together the button's name, its entry in `filtered_kinds` and its flag in the
  // player's `voice_filter`, so the three must keep the same order.
  for (int n = 0; n < std::ssize(btn_filter); ++n) {
    btn_filter[n] = &panel_filter.find(filter_buttons[n]);
    btn_filter[n]->get<button>().on_click = [this, n] { push_btn_filter(n); };
  }
  for (int hour = 0; hour < voice_ages; ++hour) make_group(hour);
}

void mode_voice::make_group(int hour) {
  object& panel = canvas_scroll.instantiate("prefab/pf_voice_group");
  groups_[hour] = {&panel, &panel.find<image>("btn_img_hour"), &panel.find<text>("text_num_hour"), &panel.find("back2"),
                   &panel.find("back3")};
  panel.find<text>("text_hour").set(hour == 0 ? "いまのうわさ" : fmt::format("{}時間前のうわさ", hour));
  button& toggle = panel.find<button>("btn_hour");
  // The panels come from one prefab, so the hour is added to give each toggle a name of its own.
  // The lookup by "btn_hour" has to come first.
  toggle.self.name += std::to_string(hour);
  toggle.on_click = [this, hour] {
    // A touch that dragged the list may end on a header, and must not fold it.
    if (!touch_was_drag(data1)) push_btn_filter_time(hour);
  };
}

void mode_voice::on_start() {
  // The resting place of the filter panel. disp_first() leads to disp_guides(), which slides the
  // panel here, so it is set beforehand.
  pos_filter = {0, data1.pos_standard_under.y + data1.pos_under_y1 + 40, 0};
  disp_first();
}

void mode_voice::disp_first() {
  // The rows are made once and reused by every layout, which moves them between groups. They must
  // exist before disp_voice_all(), which goes through all the pointers.
  for (script_voice_type4*& row : pf_voice) {
    row = &canvas_scroll.instantiate("prefab/pf_voice_type4").get<script_voice_type4>();
  }
  disp_voice_all(0, 0);
  disp_filter();
  reset_scroll();
}

void mode_voice::on_update() {
  if (data1.sub_now != submode::OFF) return;
  // While a submode is open the request stays set, so the layout is put off and not lost.
  if (std::exchange(voice1.flg_voice_renew, false)) disp_voice_all(0, 0);
  scroll();
}

void mode_voice::disp_voice_all(float duration1, float duration2) {
  for (script_voice_type4* row : pf_voice) row->set_active(false);
  panel_cnt = 0;
  pf_cnt = 0;
  // Starts at 1 because the explanation takes the first line.
  disp_cnt = 1;
  for (int hour = 0; hour < voice_ages; ++hour) disp_group(hour, duration1, hour == change_hour ? duration2 : 0);
  slide(no_voice, {0, next_line_y(), 0}, duration1);
  // Each group with rumours adds its header even when folded or filtered empty, so a count above 1
  // means that there are rumours, and the filters stay within reach.
  disp_guides(disp_cnt > 1);

  // The floor matters just for an empty list: one line gives 80 + 840 = 920, raised to 976, while
  // a single header already gives 1000.
  const float CONTENT_HEIGHT = std::max(976.0f, line_height * disp_cnt + 840);
  const float top = data1.camera_height - data1.margin_height;
  // A tall screen may hold the whole list.
  limits_ = {top, std::max(top, CONTENT_HEIGHT - data1.camera_height + 440)};
}

void mode_voice::disp_group(int hour, float duration1, float duration2) {
  const int made_at = data1.hour_of_game() - hour;
  hour_group& group = groups_[hour];
  // Counted without the kind filters, so a header stays, and can be toggled, when the filters hide
  // all of its rows.
  group.voice_amount = static_cast<int>(std::ranges::count_if(
      voice1.voicepool, [made_at](const voice_data& v) { return v.form != voice_form::MARK && v.hour == made_at; }));
  group.panel_hour->set_active(group.voice_amount > 0);
  if (group.voice_amount > 0) disp_title_hour(hour, duration1);

  local_cnt = 0;
  const bool open = data1.player1.voice_filter_time[hour];
  // `pf_cnt` runs on through all the groups, so when the rows are used up it is the older groups
  // that go short.
  for (int n = 0; open && n < voice_controller::VOICEMAX && pf_cnt < std::ssize(pf_voice); ++n) {
    if (disp_enable_voice(n) && voice1.voicepool[n].hour == made_at) disp_voice_one(n, hour, duration2);
  }

  // The background spans the rows that found a place, which may be fewer than pass the filters.
  slide(*group.back3, {0, -line_height * local_cnt - 32, 0}, duration1);
  slide(*group.back2, {0, -line_height / 2 * local_cnt - 8, 0}, duration1);
  // With 3 rows the lower edge stands at -272, the middle at -128 and the stretch is 6.18; a
  // folded group keeps 0.18. The slide of `back2` comes before the stretch, because slide() ends
  // the tweens of its target and would end the new one too.
  const float stretch = 2 * local_cnt + 0.18f;
  if (duration1 == 0) {
    group.back2->scale.y = stretch;
  } else {
    play(scale_y(*group.back2, stretch, duration1));
  }
}

float mode_voice::next_line_y() const {
  // The first header, with `disp_cnt` 1 and `panel_cnt` 0, lands at -40 - 80 = -120. After it and
  // three rows the next one lands at -40 - 400 - 28 = -468.
  return -line_height / 2 - line_height * disp_cnt - group_gap * panel_cnt;
}

void mode_voice::disp_title_hour(int hour, float duration1) {
  const hour_group& group = groups_[hour];
  slide(*group.panel_hour, {0, next_line_y(), 0}, duration1);
  group.text_num_hour->set(group.voice_amount);
  group.btn_img_hour->picture = sheets_.sprite_data(data1.player1.voice_filter_time[hour] ? "mes_minus" : "mes_plus");
  // Raised after the header is placed, so the gap falls below this group and not above it.
  ++panel_cnt;
  ++disp_cnt;
}

void mode_voice::disp_voice_one(int n, int hour, float duration2) {
  script_voice_type4& row = *pf_voice[pf_cnt++];
  row.self.set_parent(*groups_[hour].panel_hour);
  row.set_active(true);
  // Each row starts from the place of the first one and slides to its own, so an opening group
  // unfolds downwards. With a duration of 0 it goes straight there.
  row.self.position = {0, -line_height, 0};
  slide(row, {0, -line_height * (local_cnt + 1), 0}, duration2);
  row.vcdata1 = voice1.voicepool[n];
  row.disp();
  ++disp_cnt;
  ++local_cnt;
}

bool mode_voice::disp_enable_voice(int i) const {
  const voice_data& v = voice1.voicepool[i];
  // A rumour still waiting to be announced is left out, or the list would give it away before its
  // banner.
  return v.form != voice_form::MARK && v.type != voice_type::NONE && v.disp &&
         passes_kind_filter(data1.player1, v.type);
}

void mode_voice::disp_guides(bool has_rumours) {
  text_empty_.set_active(!has_rumours);
  text_setsumei.set_active(has_rumours);
  // Tested before the panel is switched on below, so the panel slides up 400 units when it appears
  // and stays still in later layouts.
  if (has_rumours && !panel_filter.active()) {
    panel_filter.position = pos_filter + vec3{0, -400, 0};
    play(move_y(panel_filter, pos_filter.y, 0.2f).delay(0.1f));
  }
  panel_filter.set_active(has_rumours);
}

void mode_voice::disp_filter() {
  for (std::size_t n = 0; n < btn_filter.size(); ++n) {
    const colour tint = data1.player1.voice_filter[n] ? colours::white : filter_off;
    btn_filter[n]->look()->tint = btn_filter[n]->find<image>("icon").tint = tint;
  }
}

void mode_voice::push_btn_filter(int n) {
  sound1.PlaySound(se_name::BTN1, 1);
  data1.player1.voice_filter[n] = !data1.player1.voice_filter[n];
  disp_filter();
  disp_voice_all(0, 0);
}

void mode_voice::push_btn_filter_time(int hour) {
  sound1.PlaySound(se_name::BTN1, 1);
  data1.player1.voice_filter_time[hour] = !data1.player1.voice_filter_time[hour];
  // Must be set before the layout, which slides the rows of this group alone. The old value does
  // no harm later, as the other layouts pass durations of 0.
  change_hour = hour;
  disp_voice_all(fold_seconds, fold_seconds);
}

void mode_voice::scroll() {
  limits_.scroll(canvas_scroll, data1);
}

void mode_voice::reset_scroll() {
  float& y = canvas_scroll.position.y;
  // Needs the limits that disp_voice_all() works out, so it comes after the first layout.
  y = std::clamp(y, limits_.SCR_LIMIT_Y1, limits_.SCR_LIMIT_Y2);
}

}  // namespace orvanta
