// Acts on the requests for another main screen or overlay.
#include "flow/main/main_controller.h"

#include "menus/panels/panel_hp.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

// The old screen stays this long under the new one, so that nothing bare shows between them.
constexpr float screen_overlap_seconds = 0.1f;
constexpr int above_item_box = 50;

std::string_view scene_of(gamemode mode) {
  switch (mode) {
    case gamemode::TITLE: return "title";
    case gamemode::OTHER: return "mode_other";
    case gamemode::VOICE: return "mode_voice";
    case gamemode::MOVE: return "mode_move";
    case gamemode::HINT: return "mode_hint";
    case gamemode::SHOP: return "mode_shop";
    case gamemode::LOOK: return "mode_look";
    case gamemode::ENDING: return "ending";
    case gamemode::NONE: break;
  }
  // An empty name means no scene. open_main_screen turns NONE away before it asks.
  return {};
}

std::string_view scene_of(submode overlay) {
  switch (overlay) {
    case submode::ITEM_BOX: return "sub_itembox";
    case submode::AREA_VIEW: return "sub_area";
    case submode::SOUND: return "sub_sound";
    case submode::PLAYER_DATA: return "player_info";
    case submode::HINT_VIEW: return "sub_hint";
    case submode::TEXT_INFO: return "sub_textinfo";
    case submode::OFF:
    case submode::ITEM_INFO: break;
  }
  // OFF and ITEM_INFO have no scene of their own; open_overlay tests for the empty name and adds
  // nothing.
  return {};
}

void remove_scene(const handle<object>& scene) {
  if (scene) scene->destroy();
}

}  // namespace

void main_controller::show_interface() {
  root.set_active(true);
  canvas1.set_active(true);
}

// A switch takes two steps: a request closes the old screen and sets modecnt to 0, and the new
// scene is added once modecnt has come to 1.
void main_controller::step_main_screen() {
  if (modecnt == 1) open_main_screen();
  if (data1.mode_next == gamemode::NONE) return;

  // Must come before mode_now changes, since closing depends on which screen is being left.
  close_main_screen();
  self.world().assets.release_unreferenced();
  // Taking the request out sets mode_next back to NONE, so it is served once.
  data1.mode_now = std::exchange(data1.mode_next, gamemode::NONE);
  modecnt = 0;
  touch_reset(screen_switch_ban);
  disp_menu();
}

void main_controller::open_main_screen() {
  const gamemode mode = data1.mode_now;
  if (mode == gamemode::NONE) return;
  if (mode != gamemode::TITLE && mode != gamemode::ENDING) effect1.reset_all();
  screen_scene_ = self.world().add_scene(scene_of(mode));
  const bool in_tutorial = data1.player1.progress == game_progress::TUTORIAL;
  // The inside of an area always starts the area music, the world map only after the tutorial. The
  // other screens start none here.
  if (mode == gamemode::LOOK || (mode == gamemode::MOVE && !in_tutorial)) sound1.bgm_play_area();
}

void main_controller::close_main_screen() {
  // The handle moves into a local that the delayed call copies. Reading the member after the delay
  // could remove the new screen, which open_main_screen stores there.
  const handle<object> leaving = std::exchange(screen_scene_, {});
  if (data1.mode_now == gamemode::TITLE) show_interface();
  // The ending is removed at once, without the overlap.
  if (data1.mode_now == gamemode::ENDING) return remove_scene(leaving);
  DelayMethod(screen_overlap_seconds, [leaving] { remove_scene(leaving); });
}

void main_controller::step_overlay() {
  // Runs on the first call after a switch, so an overlay opens one call after the request was
  // taken.
  if (subcnt++ == 0) open_overlay();
  // Unlike mode_next, sub_next is not cleared: it keeps naming the wanted overlay, and OFF is a
  // wanted state like the others.
  if (data1.sub_next == data1.sub_now) return;

  close_overlay();
  self.world().assets.release_unreferenced();
  data1.sub_now = data1.sub_next;
  subcnt = 0;
  touch_reset(overlay_switch_ban);
}

void main_controller::open_overlay() {
  // The flag locks the menu row while the text is up; close_overlay lifts it.
  if (data1.sub_now == submode::TEXT_INFO) data1.event_on_going = true;
  if (const auto scene = scene_of(data1.sub_now); !scene.empty()) overlay_scene_ = self.world().add_scene(scene);
  if (data1.sub_now != submode::ITEM_BOX) return;
  btn_itembox.set_active(false);
  // The player watches the gauge while eating.
  panel_hp.self.set_sorting("UI_SUBWIN", above_item_box);
  sound1.PlaySound(se_name::WIN_OPEN, 1);
}

// Runs while sub_now still names the overlay that is leaving, and undoes what open_overlay did for
// it. A new side effect there needs its reverse here.
void main_controller::close_overlay() {
  remove_scene(std::exchange(overlay_scene_, {}));
  if (data1.sub_now == submode::TEXT_INFO) data1.event_on_going = false;
  if (data1.sub_now != submode::ITEM_BOX) return;
  btn_itembox.set_active(true);
  effect1.push_button(btn_itembox);
  panel_hp.self.set_sorting("UI_MAIN", 0);
  sound1.PlaySound(se_name::WIN_CLOSE, 1);
}

}  // namespace orvanta
