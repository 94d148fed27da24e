/*
 * Sets the scene in the constructor and then runs on a frame counter: confetti at intervals, one
 * jingle, and at last the button and text that let the player leave. Pressing the button calls
 * go_playmode, which clears the effects and asks for the map.
 */
#include "flow/story/ending.h"

#include "flow/main/main_controller.h"
#include "flow/story/drifting_mist.h"
#include "platform/text/markup.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr mist_bank ending_mist{.lowest_y = -600, .highest_y = -150, .least_alpha = 0.1f, .most_alpha = 0.4f};

}  // namespace

ending::ending(object& owner, main_controller& hub)
    : component(owner),
      data1(hub.data1),
      sound1(hub.sound1),
      effect1(hub.effect1),
      btn1(owner.find("btn1")),
      text2(owner.find("text2")) {
  owner.find("canvas").add<drifting_mist>(hub.sprite_data("mist1"), ending_mist, data1.random);
  // Escaped so that markup characters in the name show as text instead of formatting it.
  owner.find<text>("text1").set(escape_markup(data1.player1.kingname));
  btn1.get<button>().on_click = [this] { go_playmode(); };
  sound1.bgm_fadeout();
}

void ending::on_update() {
  ++cnt1;
  if (cnt1 % 20 == 0) effect1.paper_group();
  // Tests for equality make the jingle and the button's appearance happen once each.
  if (cnt1 == 30) sound1.PlaySound(se_name::TRE_JINGLE, 1);
  if (cnt1 == 300) {
    btn1.set_active(true);
    text2.set_active(true);
  }
}

void ending::go_playmode() {
  effect1.reset_all();
  data1.player1.progress = game_progress::PLAY;
  sound1.bgm_play(back_sound::FIELD, false, 0.5f);
  data1.mode_next = gamemode::MOVE;
}

}  // namespace orvanta
