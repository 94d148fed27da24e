// The travel from the player's area to the selected one, and the way into it. The price is taken at the first step and
// the player arrives at the last, so the mist is held back from the first step until the area has opened.
#include <algorithm>

#include "flow/main/main_controller.h"
#include "flow/move/map_geometry.h"
#include "flow/move/mode_move.h"
#include "flow/move/script_moveline.h"
#include "flow/move/travel_cost.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

// The reach in map units. cost_of_travel uses the same boots_reach in cells, so the drawn jump and
// its price agree.
constexpr float jump_length = boots_reach * map_cell;
constexpr float shortest_route = 40;
constexpr int rest_steps = 30;  // At the end of a line.
constexpr float follow_speed = 0.1f;
constexpr float walk_pitch = 0.6f;
constexpr int dearest_short_walk = 90;  // A longer one brings new places into far sight.

}  // namespace

// Must run for the current area_select before a travel starts: step_walk and step_boots charge
// these amounts, and step_boots also reads hpdec_boots to tell whether a walk remains.
void mode_move::walk_prepare() {
  const travel_cost cost = cost_of_travel(data1.player1, area_select, data1.area[area_select].event_group);
  hpdec_walk = cost.walk;
  hpdec_boots = cost.boots;
}

// The line starts at step 60, is full at 150, and the player arrives at 180. The tests use
// equality, so cnt1 has to pass through each of these steps.
void mode_move::step_walk() {
  if (cnt1 == 1) {
    boots_circle.set_active(false);
    set_out(hpdec_walk);
  }
  if (cnt1 == MOVEFRAME2) {
    sound1.PlaySound(se_name::WALK, walk_pitch);
    start_route();
  }
  grow_route(pf_moveline_walk, MOVEFRAME3, move_length);
  if (cnt1 == MOVEFRAME2 + MOVEFRAME3 + rest_steps) {
    arrive();
    // A walk that costs exactly 90 does not count, nor does a guided one, whose cost is 0.
    if (hpdec_walk > dearest_short_walk) data1.set_area_farsight();
  }
  follow(icon_on_move);
}

void mode_move::step_boots() {
  if (cnt1 == 1) {
    data1.using_boots();
    // This already pays for the walk beyond the jump, so step_boots_remainder charges nothing.
    set_out(hpdec_boots);
  }
  if (cnt1 == MOVEFRAME2) {
    sound1.PlaySound(se_name::BOOTS_WALK, 1);
    start_route();
  }
  // The walk line grows beneath the jump to the same length, so that the remainder can lengthen it
  // from there without a gap. A target within reach stops both lines at move_length.
  grow_route(pf_moveline_walk, MOVEFRAME1, std::min(move_length, jump_length));
  grow_route(pf_moveline_boots, MOVEFRAME1, std::min(move_length, jump_length));
  if (cnt1 == MOVEFRAME2 + MOVEFRAME1 + rest_steps) {
    data1.set_area_farsight();
    if (hpdec_boots != 0) {
      mode_next = movemode::MOVE_BY_BOOTS2;
    } else {
      arrive();
    }
  }
  follow(icon_on_move);
}

void mode_move::step_boots_remainder() {
  if (cnt1 == 1) sound1.PlaySound(se_name::WALK, walk_pitch);
  // Relies on the angle and length that start_route left behind. At step 30 of 60 the line has
  // covered half of the way from the jump's end to the target.
  if (cnt1 <= WAITFRAME1) draw_route(pf_moveline_walk, jump_length + (move_length - jump_length) * cnt1 / WAITFRAME1);
  if (cnt1 == WAITFRAME1 + rest_steps) arrive();
  follow(icon_on_move);
}

void mode_move::step_warp() {
  if (cnt1 == 1) {
    boots_circle.set_active(false);
    data1.item_consume(item_type::MAGIC_FLY);
    set_out(0);
  }
  if (cnt1 == MOVEFRAME2) {
    sound1.PlaySound(se_name::MAGIC_WARP, 1);
    start_route();
  }
  grow_route(pf_moveline_warp, MOVEFRAME3, move_length);
  if (cnt1 == MOVEFRAME2 + MOVEFRAME3 + rest_steps) {
    arrive();
    data1.set_area_farsight();
  }
  follow(icon_on_warp);
}

void mode_move::step_go_look() {
  if (cnt1 == 1) {
    hold_interruptions();
    // After a travel, arrive has already moved the player, so the save holds the new area.
    main1.anytime_save();
    main1.panel_hp_onoff(false);
    main1.btn_itembox_onoff(false);
    btn_data_onoff(false);
  }
  if (cnt1 == 20) {
    btn_scale.set_active(false);
    fade.set_active(true);
    mask_circle.set_active(true);
    mask_circle.position = pos_onmap(data1.player1.area);
    mask_circle.set_scale(6);
    play(scale_to(mask_circle, 0.0f, 0.8f).ease(ease::out_cubic));
  }
  if (cnt1 == 58) {
    data1.look_start_mode = lookmode::START_WITH_OPENING;
    data1.mode_next = gamemode::LOOK;
  }
}

void mode_move::hold_interruptions() {
  data1.stop_mist_start = true;
  self.scene().find("travel_shield").set_active(true);
}

void mode_move::set_out(int health_cost) {
  hold_interruptions();
  data1.player1.health -= health_cost;
  data1.player1.limitter();
  cursor1.set_active(false);
  cursor2.set_active(true);
  // The hopping figure stands in for the still one.
  player_ch.find("player_figure").set_active(false);
  effect1.character_bound(player_ch.find("player_hop"));
  move_angle = 0;  // Until the route is known.
  // Shrinks lines left over from an earlier travel to nothing before grow_route shows them.
  for (script_moveline* line : {&pf_moveline_walk, &pf_moveline_boots, &pf_moveline_warp}) draw_route(*line, 0);
}

void mode_move::start_route() {
  player_ch.set_active(false);
  const vec3 from = area_number2pos(data1.player1.area);
  const vec3 to = area_number2pos(area_select);
  // atan2 with x first measures clockwise from straight up; taking it from 90 gives the
  // anticlockwise angle from the right that the line's rotation needs. A target to the right gives
  // 90 - 90 = 0, one straight above 90 - 0 = 90.
  move_angle = 90 - degrees(std::atan2(to.x - from.x, to.y - from.y));
  // The minimum keeps a line visible even when the selected area is the player's own and the
  // distance is 0.
  move_length = std::max(shortest_route, main_controller::distance_vertex(from.x, from.y, to.x, to.y));
}

void mode_move::draw_route(script_moveline& line, float length) {
  const vec3 from = pos_onmap(data1.player1.area);
  line.set_pos_all(from.x, from.y, from.z, move_angle, length);
}

void mode_move::grow_route(script_moveline& line, int steps, float full_length) {
  const int grown = cnt1 - MOVEFRAME2;
  // Callers run this at every step; outside the growing span the line keeps its last length. With
  // 90 steps, cnt1 = 105 gives 45 / 90, half the full length.
  if (grown < 0 || grown > steps) return;
  line.set_active(true);
  draw_route(line, full_length * grown / steps);
}

void mode_move::follow(const object& tip) {
  // Moves the map against the tip by a tenth of its distance from the world's origin, so the view
  // eases after the tip rather than jumping.
  map_root.position -= vec3{vec2{tip.world_position()} * follow_speed, 0};
}

void mode_move::arrive() {
  // Has to precede GO_LOOK, whose closing mask is centred on the player's area.
  data1.player1.area = area_select;
  mode_next = movemode::GO_LOOK;
}

}  // namespace orvanta
