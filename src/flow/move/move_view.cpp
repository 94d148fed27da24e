// Panning, zooming and tapping the world map. A map point p is drawn at map_scale × (map_pos + p).
#include <algorithm>

#include "flow/main/main_controller.h"
#include "flow/move/map_geometry.h"
#include "flow/move/mode_move.h"
#include "flow/move/script_land_info.h"
#include "platform/scene/graphic.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_views.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float spring_back = 0.3f;  // Of the overshoot, each step.
constexpr int zoom_steps = 40;
constexpr float zoom_speed = 0.05f;
constexpr float near_scale = 1.7f;
constexpr float far_scale = 1;
constexpr float cross_fade_speed = 0.1f;
constexpr float button_reach = 80;

bool is_by_button(vec2 point, const object& corner_button) {
  const vec2 gap = point - vec2{corner_button.world_position()};
  return std::abs(gap.x) < button_reach && std::abs(gap.y) < button_reach;
}

// `low` may lie above `high` when the map is smaller than the screen.
void spring_into(float& offset, float scale, float low, float high) {
  // The limits are in screen units, the offset in map units. At scale 1, an offset of 100 against
  // a high of 80 moves back 6, to 94. If low lies above high, both pulls act and the map settles
  // between them.
  if (offset * scale < low) offset -= (offset * scale - low) * spring_back;
  if (offset * scale > high) offset -= (offset * scale - high) * spring_back;
}

void clamp_into(float& offset, float scale, float low, float high) {
  // The order matters when low exceeds high: high then wins, a case for which std::clamp is
  // undefined.
  offset = std::min(std::max(offset, low / scale), high / scale);
}

}  // namespace

// The scale is applied here too, because a pinch changes it even while the map is not listening.
void mode_move::place_map() {
  map_anchor.set_scale(data1.map_scale);
  // Subtracting the anchor cancels its own position, so moving the anchor alone never shifts the
  // map. The scale must not be zero.
  map_root.position = data1.map_pos - map_anchor.position / data1.map_scale;
}

// The limits hold for map_pos times the scale, so they are worked out anew before each use.
// SCR_LIMIT_X turns negative when the scaled reach is less than camera_width, which puts low above
// high.
void mode_move::set_scroll_limits(float reach_x, float reach_y) {
  const float top = data1.camera_height - data1.margin_height;
  SCR_LIMIT_Y1 = top - 200 - data1.map_scale * reach_y;
  SCR_LIMIT_Y2 = 260 - top + data1.map_scale * reach_y;
  SCR_LIMIT_X = data1.map_scale * reach_x - data1.camera_width;
}

void mode_move::scroll() {
  if (data1.touch_on == 2) map_anchor.position = vec3{data1.touch_multi_center / data1.map_scale, 0};

  const float touch_y = data1.touch_pos[0].y;
  if (TOUCH_LIMIT_Y2 < touch_y && touch_y < TOUCH_LIMIT_Y1) {
    // Dividing by the scale keeps the map under the finger at any zoom.
    data1.map_pos += data1.touch_spd / data1.map_scale;
  } else {
    main1.touch_pos_sys_reset(10);
  }
  place_map();

  // The spring waits until the touch ends, so a drag may pull the map past its limits.
  if (data1.touch_on != 0) return;
  set_scroll_limits(map_half_side + map_cell, map_half_side);
  spring_into(data1.map_pos.x, data1.map_scale, -SCR_LIMIT_X, SCR_LIMIT_X);
  spring_into(data1.map_pos.y, data1.map_scale, SCR_LIMIT_Y1, SCR_LIMIT_Y2);
}

void mode_move::scroll_adjust() {
  place_map();
  if (data1.touch_on != 0) return;
  // These limits lie one cell outside those of scroll, so the hard stop leaves room for the
  // overshoot that the spring takes back.
  set_scroll_limits(map_half_side + 2 * map_cell, map_half_side + map_cell);
  clamp_into(data1.map_pos.x, data1.map_scale, -SCR_LIMIT_X, SCR_LIMIT_X);
  clamp_into(data1.map_pos.y, data1.map_scale, SCR_LIMIT_Y1, SCR_LIMIT_Y2);
}

void mode_move::push_scale_change() {
  // Read before the mode flips, so the lower pitch belongs to zooming out.
  sound1.PlaySound(se_name::CLICK, map_scale_chanege_mode ? 0.5f : 1);
  map_scale_chanege_mode = !map_scale_chanege_mode;
  map_scale_chanege_wait = zoom_steps;
  main1.touch_reset(zoom_steps);
  setting_when_scale_changed();
}

void mode_move::map_scale_change_proc() {
  float& scale = data1.map_scale;
  // The scale needs about 14 of the 40 steps. Until they have run, the mode is not derived from
  // the scale; otherwise the first step, at 1.05, would count as zoomed out and undo the button's
  // choice.
  if (map_scale_chanege_wait > 0) {
    --map_scale_chanege_wait;
    if (map_scale_chanege_mode && scale < near_scale) scale += zoom_speed;
    if (!map_scale_chanege_mode && scale > far_scale) scale -= zoom_speed;
  } else if (const bool zoomed_in = scale > 1.1f; zoomed_in != map_scale_chanege_mode) {
    map_scale_chanege_mode = zoomed_in;
    setting_when_scale_changed();
  }
}

void mode_move::setting_when_scale_changed() {
  btn_scale.find<image>("icon_scale").picture =
      main1.sprite_data_for_menu(map_scale_chanege_mode ? "btn_scale2" : "btn_scale1");
}

void mode_move::map_disp() {
  float& alpha = map_change_alpha;
  // A full fade takes ten steps. Scales from 1 to 1.05 leave it where it stands, so it does not
  // flicker around one threshold.
  if (data1.map_scale > 1.05f) alpha = std::min(1.0f, alpha + cross_fade_speed);
  if (data1.map_scale < far_scale) alpha = std::max(0.0f, alpha - cross_fade_speed);
  // The last value starts at 0 and the fade at 1, so the first call gets through and sets every
  // tint.
  if (std::exchange(map_change_alpha_last, alpha) == alpha) return;

  map_number.tint.a = alpha;
  // The land labels run opposite to the rest: they appear as the detailed face goes.
  for (script_land_info* label : landinfo) label->color_fade(1 - alpha);
  // Hidden bubbles too: one may be about to pop in.
  for (script_voice* bubble : pf_voice) bubble->change_alpha(alpha);
  for (image* mark : comp_icon) mark->tint.a = alpha;
}

void mode_move::judge_map_touch() {
  if (!data1.map_touch) return;
  const vec2 tap = data1.touch_pos[0];
  if (tap.y > TOUCH_LIMIT_Y1 || tap.y < TOUCH_LIMIT_Y2) return;
  if (is_by_button(tap, main1.btn_itembox) || is_by_button(tap, btn_data)) return;

  // Undoes the placing of the map, screen = scale × (map_pos + p), to find p.
  const vec2 point = tap / data1.map_scale - vec2{data1.map_pos};
  // floor, not a bare cast: a tap half a cell left of the map gives -0.5, which a cast would turn
  // into column 0. Rows count downwards from the top edge, hence the minus for y.
  cx = static_cast<int>(std::floor((map_half_side + point.x) / map_cell));
  cy = static_cast<int>(std::floor((map_half_side - point.y) / map_cell));
  if (area_at(cx, cy) < 0) return;
  // Zoomed out, the first tap on an area only zooms in; choosing takes another tap.
  if (map_scale_chanege_mode) {
    mode_next = movemode::SELECTED;
  } else {
    push_scale_change();
  }
}

}  // namespace orvanta
