// What is marked on the world map: recent visits, rumours, far sight, the king's next goal and the boots' reach.
#include "flow/main/main_controller.h"
#include "flow/move/map_geometry.h"
#include "flow/move/mode_move.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "rumours/voice_filters.h"
#include "rumours/voice_views.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int oldest_visit_shown = 5;  // In hours.
constexpr int most_bubbles_in_area = 3;

// Where the n-th of an area's bubbles stands, so that each shows beside the others.
vec3 fan_offset(int n, int in_area) {
  // The index n counts from zero. Two bubbles stand at (-12, 6) and (16, -6). Three or more share
  // one falling row: (-12, 8), (2, 0) and (16, -8), so in_area must be the area's full count and
  // not the number placed so far.
  const float place = static_cast<float>(n);
  if (in_area == 1) return {12, 0, 0};
  if (in_area == 2) return vec3{-12, 6, 0} + place * vec3{28, -12, 0};
  return vec3{-12, 8, 0} + place * vec3{14, -8, 0};
}

bool is_talk_on_map(const voice_data& v) {
  return v.form == voice_form::TALK && v.area >= 0;
}

}  // namespace

// Must run before disp_area_mark, disp_voice or map_disp, which use these pointers without a null
// check. The bubbles form a fixed pool that disp_voice hides and fills again. A second call would
// lengthen the pool instead of replacing it.
void mode_move::make_markers() {
  const sprite* small_bubble = main1.sprite_data_for_menu("menu_icon29");
  for (int area = 0; area < area_count; ++area) {
    comp_icon[area] = &make_mark(area_number2pos(area) + vec3{-27, -23, -1}, 0.75f);
    mini_voice[area] = &make_mark(area_number2pos(area) + vec3{27, -28, -1}, 0.5f);
    mini_voice[area]->picture = small_bubble;
  }
  for (int slot = 0; slot < VCMAX; ++slot) {
    pf_voice.push_back(&map_root.instantiate("prefab/pf_voice").get<script_voice>());
  }
}

image& mode_move::make_mark(vec3 pos, float scale) {
  object& mark = map_root.instantiate("prefab/pf_sprite");
  mark.set_active(false);
  mark.set_sorting("MODE_MOVE", 3);
  mark.position = pos;
  mark.set_scale(scale);
  return mark.get<image>();
}

void mode_move::disp_area_mark() {
  for (int area = 0; area < area_count; ++area) {
    image& mark = *comp_icon[area];
    const int hours = data1.what_hours_ago(data1.area[area].visit_time);
    mark.set_active(hours <= oldest_visit_shown);
    if (hours > oldest_visit_shown) continue;
    // A visit within the current hour keeps its colours; one from one to five hours ago is shown
    // in monochrome.
    main1.set_monochrome(mark, hours != 0);
    mark.picture = main1.sprite_data_for_menu(data1.area[area].last_good != 0 ? "menu_icon10" : "menu_icon08");
  }
}

bool mode_move::voice_filter(const voice_data& v) const {
  if (v.type == voice_type::NONE || !v.disp) return false;
  // Rumours of the MARK form skip the player's kind and age filters, but not the test above.
  if (v.form == voice_form::MARK) return true;
  return passes_kind_filter(data1.player1, v.type) && passes_age_filter(data1.player1, data1.what_hours_ago(v.hour));
}

// Rebuilds every bubble from the pool of rumours. All are hidden first, because slots are handed
// out afresh and a rumour may land in another one. Place rumours take slots from 0, and their
// count is the first slot for talk.
void mode_move::disp_voice() {
  for (script_voice* bubble : pf_voice) bubble->hide();
  for (image* marker : mini_voice) marker->set_active(false);
  show_talk_bubbles(show_place_bubbles());
}

script_voice& mode_move::show_bubble(int slot, const voice_data& v, vec3 pos) {
  script_voice& bubble = *pf_voice[slot];
  bubble.set_active(true);
  bubble.self.position = pos;
  bubble.self.set_scale(script_voice::resting_scale);
  bubble.vcdata1 = v;
  bubble.disp();
  // map_disp passes the fade on only when it changes, so a bubble shown in between has to take the
  // current value here.
  bubble.change_alpha(map_change_alpha);
  return bubble;
}

// The two passes split the rumours by form, so a rumour takes at most one slot and the slot index
// needs no check of its own.
static_assert(mode_move::VCMAX >= voice_controller::VOICEMAX, "every rumour can have a bubble");

// Answers how many bubbles it used.
int mode_move::show_place_bubbles() {
  int slot = 0;
  for (const voice_data& v : voice1.voicepool) {
    // The area is tested before use because it indexes mini_voice below. A rumour that fails only
    // the player's filters still leaves the small marker on its area.
    if (v.type == voice_type::NONE || !v.disp || v.form == voice_form::TALK || v.area < 0) continue;
    if (voice_filter(v)) {
      show_bubble(slot++, v, area_number2pos(v.area) + vec3{0, -8, 0});
    } else {
      mini_voice[v.area]->set_active(true);
    }
  }
  return slot;
}

// Works in two passes, since fan_offset needs an area's total before its first bubble can be
// placed. Only rumours that pass the filter are counted.
void mode_move::show_talk_bubbles(int first_slot) {
  std::array<int, area_count> in_area{};
  for (const voice_data& v : voice1.voicepool) {
    if (is_talk_on_map(v) && voice_filter(v)) ++in_area[v.area];
  }

  std::array<int, area_count> placed{};
  int slot = first_slot;
  float pop_delay = 0.2f;
  for (voice_data& v : voice1.voicepool) {
    if (!is_talk_on_map(v)) continue;
    if (!voice_filter(v)) {
      mini_voice[v.area]->set_active(true);
      continue;
    }
    const int n = placed[v.area]++;
    // With five rumours in an area, n runs from 0 to 4: the first three get bubbles, the third
    // with the plus, and the last two use no slot and keep their animation flag.
    if (n >= most_bubbles_in_area) continue;
    // Each slot lies 0.01 further along z than the one before, from -4 upwards, so overlapping
    // bubbles never share a depth.
    const vec3 base = area_number2pos(v.area) + vec3{0, -2, slot * 0.01f - 4};
    script_voice& bubble = show_bubble(slot++, v, base + fan_offset(n, in_area[v.area]));
    if (n == most_bubbles_in_area - 1 && in_area[v.area] > most_bubbles_in_area) {
      bubble.disp_with_plus();
      // show_bubble applied the fade before the plus was drawn, so it is applied once more.
      bubble.change_alpha(map_change_alpha);
    }
    // Reading the flag clears it, so a rumour pops in once and later redraws show it at rest. The
    // delays run 0.2, 0.3, 0.4 and so on across the whole map, not per area.
    if (std::exchange(v.animation, false)) {
      bubble.anim(pop_delay);
      pop_delay += 0.1f;
    }
  }
}

void mode_move::farsight_effect() {
  random_source& random = data1.random;
  for (const int area : data1.player1.farsight_area) {
    // Negative entries name no area and must not reach group_of_area.
    if (area < 0) continue;
    const std::string& sign = data1.group_of_area(area).farsight;
    const vec3 centre = area_number2pos(area);
    if (sign == "SHINE") {
      const vec3 stray{random.real(-8, 8), random.real(-8, 8), 0};
      effect1.shine_point(centre + stray, random.real(0, 0.3f), map_root);
    } else if (sign == "SMOKE") {
      effect1.smoke_point(centre, random.real(0, 0.2f), map_root);
    } else if (sign == "DARK") {
      const vec3 stray{random.real(-16, 16), random.real(-8, 8), 0};
      effect1.dark_point(centre + stray, random.real(0, 0.2f), map_root);
    }
  }
}

void mode_move::effect_farsight_king() {
  const int area = data1.player1.farsight_king;
  sprite_king.set_active(area >= 0);
  if (area < 0) return;
  // gamecnt is read as degrees: the height swings between 5 and 15 above the area once in 360
  // counts, while the sideways sway of 3 runs at 0.7 of that pace, so the path does not close
  // after one swing.
  const float phase = radians(static_cast<float>(main1.gamecnt));
  sprite_king.position = area_number2pos(area) + vec3{3 * std::sin(0.7f * phase), 5 * std::sin(phase) + 10, 0};
}

void mode_move::boots_circle_disp() {
  if (!data1.player1.owns(item_type::ANCIENT_BOOTS)) return boots_circle.set_active(false);

  // Boots that are owned but not at hand still show their reach, at 0.3 opacity and full size.
  const bool ready = data1.player1.item_have[item_type::ANCIENT_BOOTS] != 0;
  boots_circle.rotation = main1.gamecnt / 60.0f;
  boots_img1.tint = boots_img2.tint = colours::white.with_alpha(ready ? 1 : 0.3f);
  if (!ready) {
    boots_circle.set_active(true);
    boots_circle.set_scale(1);
  } else if (std::exchange(data1.boots_start_effect, false)) {
    boots_circle.set_active(false);
    boots_circle.set_scale(0.2f);
    sequence(boots_circle)
        .wait(1)
        .then([this] {
          boots_circle.set_active(true);
          sound1.PlaySound(se_name::BOOTS_RECOVER, 1);
        })
        .append(scale_to(boots_circle, 1, 1).ease(ease::out_back));
  }
}

}  // namespace orvanta
