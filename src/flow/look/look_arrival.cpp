// The four ways into an area.
#include "flow/look/mode_look.h"
#include "platform/tween/tween.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr const char* exploring_starts = "たんさくスタート";
constexpr int remembered_hours = 6;

// A visit exactly six hours ago still counts as remembered; from seven on, the area is greeted
// like a new one. Within that time flg_visit_renew chooses between the words for unchanged and
// changed.
const char* greeting_for(const area_data& area, int hours_since_visit) {
  if (hours_since_visit > remembered_hours) return exploring_starts;
  return area.flg_visit_renew ? "前に来たときと同じだ" : "このエリアは変化した";
}

}  // namespace

// Runs by frame count: the title at 1 under the black cover, the field at 10, and normal play at
// 120.
void mode_look::start_with_opening() {
  if (cnt1 == 1) {
    fade_in();
    if (current_group().marking) {
      announce_notable_place();
    } else {
      announce_plain_area();
    }
    // Must follow the announcement, because announce_plain_area() compares the present hour with
    // the time of the previous visit, which this call replaces.
    record_visit();
  } else if (cnt1 == 10) {
    hud_onoff(true);
    show_field();
    zoom_field_in();
  } else if (cnt1 == 120) {
    mode_next = lookmode::NORMAL;
  }
}

// event_special::windcave() has already moved the player, so everything here speaks of the area at
// the far end. The greeting is fixed and does not look at the last visit, so the visit can be
// recorded before the voices are handled.
void mode_look::start_on_windcave() {
  if (cnt1 == 1) {
    sound1.bgm_play_area();
    fade_in();
    data1.set_submode_text(window_type::LOOK_OPENING_WINDCAVE, current_group().name, exploring_starts);
    voice1.delete_areavoice(ev_group_num);
    data1.set_area_farsight();
    record_visit();
    voice1.area_visit_voice(data1.player1.area);
    data1.log.trace("data1.player1.area{}", data1.player1.area);
  } else if (cnt1 == 10) {
    data1.event_on_going = false;
    hud_onoff(true);
    show_field();
    zoom_field_in();
  } else if (cnt1 == 120) {
    mode_next = lookmode::NORMAL;
  }
}

// Shows no title and does not switch on the head-up display, and hands over at frame 60.
void mode_look::start_tutorial() {
  if (cnt1 == 1) {
    fade_in();
    record_visit();
  } else if (cnt1 == 10) {
    show_field();
    zoom_field_in();
  } else if (cnt1 == 60) {
    mode_next = lookmode::NORMAL;
  }
}

// Enters without a fade: the cover is hidden and the field drawn in the first frame, with play
// following at 30.
void mode_look::start_simple() {
  if (cnt1 == 1) {
    set_init();
    fade.set_active(false);
    show_field();
    hud_onoff(true);
  } else if (cnt1 == 30) {
    mode_next = lookmode::NORMAL;
  }
}

void mode_look::fade_in() {
  set_init();
  cover_field(colours::black);
  // The namespace is spelled out because the member fade hides the tween function of that name.
  // The cover is switched off once it is fully clear.
  play(orvanta::fade(fade, 0, 2).delay(0.3f).on_complete([this] { fade.set_active(false); }));
}

void mode_look::cover_field(colour tint) {
  // An earlier fade still running would thin the new cover and then switch it off.
  kill_tweens(fade);
  fade.set_active(true);
  fade.look()->tint = tint;
}

void mode_look::show_field() {
  root.set_active(true);
  panel_good_onoff(true);
  disp_update_all();
}

void mode_look::zoom_field_in() {
  effect1.window_open2(root);
  // Set just before the tween, so the field always grows from 0.8 to full size, quickly at first
  // and then more slowly.
  root.set_scale(0.8f);
  play(scale_to(root, 1, 2).ease(ease::out_circ));
}

const event_group_data& mode_look::current_group() const {
  return data1.group_of_area(data1.player1.area);
}

void mode_look::record_visit() {
  data1.current_area().visit(data1.hour_of_game(), current_group().name, current_group().icon);
}

void mode_look::announce_notable_place() {
  // A reference into the player's own marks, so setting it below is what makes the place known.
  // The layout is chosen before that, which gives the version with a message on the first visit
  // alone; later visits stop before the voices are touched.
  auto& marked = data1.player1.marking[ev_group_num];
  const window_type layout = marked ? window_type::LOOK_OPENING : window_type::LOOK_OPENING_WITH_MESSAGE;
  data1.set_submode_text(layout, current_group().name, exploring_starts);
  if (marked) return;
  marked = true;
  voice1.delete_areavoice(ev_group_num);
  voice1.renew_mark_voice();
}

void mode_look::announce_plain_area() {
  const area_data& area = data1.current_area();
  const std::string& name = current_group().name;
  // The visit time read here is still that of the last visit, as start_with_opening() records the
  // new one afterwards.
  data1.set_submode_text(window_type::LOOK_OPENING, name, greeting_for(area, data1.what_hours_ago(area.visit_time)));
  voice1.delete_areavoice(ev_group_num);
  voice1.delete_visit_voice(data1.player1.area);
  // An area without a name gets no new visit voice, though its old one has been asked to go.
  if (!name.empty()) voice1.area_visit_voice(data1.player1.area);
}

}  // namespace orvanta
