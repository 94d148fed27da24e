/*
 * Shows the stored volumes on two sliders and writes each change straight back to the player's
 * data and the sound controller. The handlers are attached after the first values are set, and
 * from then on every movement goes through them. There is nothing to confirm or cancel: closing
 * only asks for the overlay to go, and the main controller removes the scene.
 */
#include "flow/main/sound_settings.h"

#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int changes_per_sample = 4;

}  // namespace

sound_settings::sound_settings(object& owner, data& state, effect_controller& effects, sound_controller& sound)
    : component(owner),
      canvas1(owner.find("canvas1")),
      slider_se(owner.find<slider>("slider_se")),
      slider_bgm(owner.find<slider>("slider_bgm")),
      text_se(owner.find<text>("text_se")),
      text_music(owner.find<text>("text_music")),
      sound1(sound),
      effect1(effects),
      data1(state) {
  owner.find<button>("btn_close").on_click = [this] { close(); };
}

void sound_settings::on_start() {
  effect1.window_open(canvas1);
  slider_bgm.set_value(data1.player1.volume_music);
  slider_se.set_value(data1.player1.volume_se);
  text_music.set(slider_bgm.value());
  text_se.set(slider_se.value());
  // Only now, so that showing the present volumes counts as no change.
  slider_bgm.on_change = [this] { changed_value_music(); };
  slider_se.on_change = [this] { changed_value_se(); };
}

void sound_settings::changed_value_se() {
  data1.player1.volume_se = slider_se.value();
  sound1.set_volume();
  text_se.set(slider_se.value());
  // Sounds on the 4th, 8th, 12th change and so on, so a drag lets the new volume be heard without
  // a sound at every step.
  if (++cnt % changes_per_sample == 0) sound1.PlaySound_one(se_name::BTN3, 1);
}

void sound_settings::changed_value_music() {
  data1.player1.volume_music = slider_bgm.value();
  sound1.set_volume();
  sound1.bgm_volume_set(slider_bgm.value());
  text_music.set(slider_bgm.value());
}

void sound_settings::close() {
  sound1.PlaySound(se_name::WIN_CLOSE, 1);
  // Only a request; the scene stays until step_overlay acts on it.
  data1.sub_next = submode::OFF;
}

}  // namespace orvanta
