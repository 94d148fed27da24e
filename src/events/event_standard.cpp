// Opening and closing the event screen.
#include "events/event_standard.h"

#include <utility>

#include "flow/look/mode_look.h"
#include "flow/main/main_controller.h"
#include "platform/scene/stage.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr vec2 iris_shut{1};
constexpr vec2 iris_wide{1600};
constexpr float panel_hidden_y = -1000;

}  // namespace

event_standard::event_standard(object& owner, main_controller& hub)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      effect1(hub.effect1),
      sound1(hub.sound1),
      look1(owner.world().find<mode_look>("script_controller_look")),
      mask(owner.find("mask")),
      pf_message(owner.find("pf_message")),
      pf_item(owner.find("root_pos/pf_item")),
      root_pos(owner.find("root_pos")),
      canvas_ui(owner.find("canvas_ui")),
      ev_back(owner.find("ev_back")),
      ev_back_upper(owner.find("ev_back_upper")),
      ev_ground(owner.find<image>("ev_ground")),
      ui_use_item(owner.find("ui_use_item")),
      treasure_type_img(owner.find<image>("treasure_type_img")) {}

void event_standard::on_update() {
  ++cnt1;
  // The kind that plays the event opens the frame in its start step.
  if (cnt1 == 1 && !opened_) {
    data1.log.error("イベントの種類がわからない: {} \"{}\"", enum_name(data1.current_event), row().class_name);
    // No kind is running that could close the screen, so it closes itself and the game can go on.
    close_event();
  }
}

const event_parameter& event_standard::row() const {
  return data1.event_p[data1.current_event];
}

void event_standard::open_event() {
  opened_ = true;
  mask.size = iris_shut;
  // The iris waits 0.4 s and opens for 0.6 s; only then is the mask switched off, so close_event
  // has to switch it on again.
  play(resize_to(mask, iris_wide, 0.6f).ease(ease::in_cubic).delay(0.4f).on_complete([this] {
    mask.own_mask()->set_enabled(false);
  }));
  pf_message.position = {0, data1.pos_standard_under.y + data1.pos_message_y, 0};
}

void event_standard::start_event_sound() {
  sound1.bgm_play(row().bgm, true, 0);
}

void event_standard::ui_use_item_onoff(bool disp) {
  kill_tweens(canvas_ui);
  if (disp) {
    play(world_move_y(canvas_ui, data1.pos_standard_under.y, 0.2f).delay(0.2f));
  } else {
    play(world_move_y(canvas_ui, panel_hidden_y, 0.2f));
  }
  // Active in both cases, since hiding is a slide out of view and the panel must stay visible on
  // the way.
  ui_use_item.set_active(true);
}

void event_standard::close_event(lookmode insert_mode) {
  if (!begin_closing()) return;
  // An opening still in progress would fight the shutting one and switch the mask off on
  // completion.
  kill_tweens(mask);
  mask.own_mask()->set_enabled(true);
  play(resize_to(mask, iris_shut, 0.4f).ease(ease::out_cubic).delay(0.5f));
  // 0.5 s of delay and 0.4 s of shutting make 0.9 s, so the screen goes just as the iris is shut.
  remove_screen_after(0.9f, insert_mode);
}

void event_standard::close_event_fade(lookmode return_mode) {
  if (!begin_closing()) return;
  main1.screen_fade();
  remove_screen_after(2, return_mode);
}

void event_standard::close_event_suddenly(lookmode return_mode) {
  if (!begin_closing()) return;
  // Unlike the other two ways of closing, this one hands back at once and lets the screen linger
  // for 0.2 s.
  hand_back(return_mode);
  after(self, 0.2f, [this] { self.scene().destroy(); });
}

bool event_standard::begin_closing() {
  // The caller that gets true owns the closing; later calls, such as those event_human makes on
  // each frame of END, do nothing.
  if (std::exchange(closing_, true)) return false;
  effect1.reset_all();
  pf_item.set_active(false);
  pf_message.set_active(false);
  return true;
}

void event_standard::hand_back(lookmode resume) {
  // Without a look mode to resume there is nothing to set, and the screen is still removed.
  if (!look1) return;
  look1->mode_next = lookmode::EVENT_AFTER1;
  look1->mode_after_event = resume;
}

void event_standard::remove_screen_after(float seconds, lookmode resume) {
  after(self, seconds, [this, resume] {
    // Must come before the destruction, which takes this component with it.
    hand_back(resume);
    self.scene().destroy();
  });
}

}  // namespace orvanta
