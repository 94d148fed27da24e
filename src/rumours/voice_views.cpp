/*
 * Turns a rumour record into icons, text and movement. Each view draws from its own vcdata1, so
 * that must be filled before a display method is called, and filled and drawn again when the
 * rumour changes. The icon comes from the shared base, while frames, badges and captions are set
 * by the single views. The map bubble can be redrawn, popped in and hidden repeatedly, but the
 * banner runs through one sequence and is then gone.
 */
#include "rumours/voice_views.h"

#include "platform/text/text.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "presentation/sprite_sheets.h"
#include "rumours/voice_filters.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Indexed by age in hours: 0 takes "menu_icon23" and 5 takes "menu_icon28".
constexpr std::string_view age_badges[voice_ages] = {"menu_icon23", "menu_icon24", "menu_icon25",
                                                     "menu_icon26", "menu_icon27", "menu_icon28"};
constexpr float above_screen = 240;

std::string_view frame_of(voice_form form) {
  if (form == voice_form::MARK) return "menu_icon58";
  return form == voice_form::RECORD ? "menu_icon77" : "menu_icon09";
}

// A rumour's tags still hold the tables' colour words, which the markup parser would take for plain text.
std::string without_tags(std::string words) {
  // After an erase, open already points at what followed the tag, so the search resumes there:
  // "<b>A</b>C" becomes "A</b>C", then "AC". A "<" that is never closed stays, with all that
  // follows it.
  for (auto open = words.find('<'); open != words.npos; open = words.find('<', open)) {
    const auto close = words.find('>', open);
    if (close == words.npos) break;
    words.erase(open, close + 1 - open);
  }
  return words;
}

}  // namespace

voice_view::voice_view(object& owner, const data& state, const sprite_sheets& sheets)
    : component(owner), data1(state), sheets_(sheets), img_icon(owner.find<image>("img_icon")) {}

void voice_view::show_icon() {
  // The type is tested first because animal_num is an index for animals only.
  const bool unknown = vcdata1.type == voice_type::ANIMAL && data1.player1.animal[vcdata1.animal_num] == 0;
  img_icon.picture = sheets_.sprite_data_for_icon(unknown ? "chip154" : vcdata1.img);
}

script_voice::script_voice(object& owner, const data& state, const sprite_sheets& sheets, effect_controller& effects,
                           sound_controller& sound)
    : voice_view(owner, state, sheets),
      effect1(effects),
      sound1(sound),
      sp_waku(owner.find<image>("sp_waku")),
      sp_eff(owner.find<image>("sp_eff")) {}

void script_voice::disp() {
  // The pulse loops forever, so it must be ended before a redraw; otherwise a second set of tweens
  // would drive the same image.
  if (sp_eff.self.active()) kill_tweens(sp_eff);
  sp_eff.set_active(false);
  if (vcdata1.form == voice_form::MARK && place_holds_new_item()) pulse();
  show_frame(frame_of(vcdata1.form));
  sp_waku.set_active(true);
}

// Changes frame and icon but leaves a running pulse, and whether the frame is active, as they
// were.
void script_voice::disp_with_plus() {
  show_frame("menu_icon31");
}

void script_voice::show_frame(std::string_view sprite_name) {
  show_icon();
  // White marks a rumour of the current hour, grey an older one. This sets the whole tint, so
  // change_alpha() must come after drawing or the frame loses its alpha.
  sp_waku.tint = vcdata1.hour == data1.hour_of_game() ? colours::white : colours::grey;
  sp_waku.picture = sheets_.sprite_data_for_menu(sprite_name);
}

bool script_voice::place_holds_new_item() const {
  const item_type item = data1.group_of_area(vcdata1.area).eff_notget;
  // NONE is ruled out before the item is used to look up the player's flag.
  return item != item_type::NONE && !data1.player1.item_got_flg[item];
}

// Scale, rotation and tint are put back first, since a stopped pulse leaves them wherever it was.
// Each round shrinks the image from 0.3 to 0.05 while it turns and fades out.
void script_voice::pulse() {
  constexpr float seconds = 2;
  sp_eff.set_active(true);
  sp_eff.self.set_scale(0.3f);
  sp_eff.self.rotation = 0;
  sp_eff.tint = colours::white;
  play(scale_to(sp_eff, 0.05f, seconds).loops(forever));
  play(turn_to(sp_eff, 400, seconds).ease(ease::linear).loops(forever));
  play(fade(sp_eff, 0, seconds).ease(ease::in_cubic).loops(forever));
}

void script_voice::change_alpha(float alpha) {
  sp_waku.tint.a = img_icon.tint.a = alpha;
}

// Stays inactive for the delay, then grows from 0.24 (0.3 of the resting 0.8) to 0.8.
void script_voice::anim(float delay) {
  set_active(false);
  self.set_scale(0.3f * resting_scale);
  sequence(self)
      .wait(delay)
      .then([this] {
        set_active(true);
        effect1.cursor1({0, 20, 0}, 1, 2, self, "MODE_MOVE");
        sound1.PlaySound(se_name::ACT1, 2);
      })
      .append(scale_to(self, resting_scale, 0.8f).ease(ease::out_elastic));
}

void script_voice::hide() {
  // Without this, the step waiting in anim() would activate the bubble again.
  kill_tweens(self);
  set_active(false);
}

script_voice_type2::script_voice_type2(object& owner, const data& state, const sprite_sheets& sheets)
    : voice_view(owner, state, sheets), text1(owner.find<text>("text1")), img_age(owner.find<image>("img_age")) {}

void script_voice_type2::disp() {
  // Other forms leave the row showing what it showed before.
  if (vcdata1.form != voice_form::TALK) return;
  show_icon();
  text1.set(without_tags(vcdata1.comment));
  const int age = data1.what_hours_ago(vcdata1.hour);
  // An age outside the badge range gets no picture rather than an index past the table.
  img_age.picture = age >= 0 && age < voice_ages ? sheets_.sprite_data(age_badges[age]) : nullptr;
}

script_voice_type3::script_voice_type3(object& owner, const data& state, const sprite_sheets& sheets,
                                       sound_controller& sound)
    : voice_view(owner, state, sheets),
      sound1(sound),
      text1(owner.find<text>("text1")),
      img_source(owner.find<image>("img_source")) {}

// time1 is the rest on screen only. With 2 seconds the whole run takes 0.1 + 0.2 + 2 + 0.2 = 2.5,
// and the object cannot be used afterwards.
void script_voice_type3::disp_start(float time1) {
  text1.set(data1.replace_text(vcdata1.headline()));
  img_source.picture = sheets_.sprite_data(vcdata1.img_source);
  show_icon();
  self.position = {0, above_screen, 0};
  sequence(self)
      .wait(0.1f)
      .append(move_y(self, 0, 0.2f).ease(ease::out_cubic))
      .then([this] { sound1.PlaySound(se_name::NOTIFICATION, 1); })
      .wait(time1)
      .append(move_y(self, above_screen, 0.2f).ease(ease::in_cubic))
      .then([this] { self.destroy(); });
}

script_voice_type4::script_voice_type4(object& owner, const data& state, const sprite_sheets& sheets)
    : voice_view(owner, state, sheets), text1(owner.find<text>("text1")), img_source(owner.find<image>("img_source")) {}

void script_voice_type4::disp() {
  text1.set(data::replace_for_voice(vcdata1.headline()));
  img_source.picture = sheets_.sprite_data_for_icon(vcdata1.img_source);
  show_icon();
}

}  // namespace orvanta
