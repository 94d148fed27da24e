// The five tabs at the foot of the screen, and what each main screen shows of the status bar.
#include <algorithm>
#include <array>

#include "flow/main/main_controller.h"
#include "platform/scene/graphic.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

struct tab_row {
  std::string_view button;
  std::string_view icon;
  gamemode screen;
};

// The order is the contract: a row's index is the button number, the index into tabs_ and the
// place from the left. map_tab must keep pointing at the row of MOVE.
constexpr std::array<tab_row, 5> tab_rows{{
    {"btn_other", "icon_other", gamemode::OTHER},
    {"btn_voice", "icon_voice", gamemode::VOICE},
    {"btn_map", "icon_map", gamemode::MOVE},
    {"btn_hint", "icon_hint", gamemode::HINT},
    {"btn_shop", "icon_shop", gamemode::SHOP},
}};
constexpr int tab_count = tab_rows.size();
constexpr int map_tab = 2;
constexpr float tab_pitch = 128;
constexpr float resting_y = 24;
constexpr float raised_y = 48;
constexpr float resting_icon_scale = 0.6f;

// One tab serves both the world map and the inside of an area.
bool tab_stands_for(int tab, gamemode mode) {
  return tab_rows[tab].screen == (mode == gamemode::LOOK ? gamemode::MOVE : mode);
}

}  // namespace

// Fills tabs_ in the order of tab_rows, so it has to run once, before disp_menu or btn_effect
// index into it.
void main_controller::bind_menu_row() {
  for (int tab = 0; tab < tab_count; ++tab) {
    object& face = canvas1.find(tab_rows[tab].button);
    face.get<button>().on_click = [this, tab] { change_mode_with_sound(tab); };
    tabs_.push_back({face.get<image>(), face.find(tab_rows[tab].icon)});
  }
}

// Reads mode_now, so a switch must have stored the new mode before calling this.
void main_controller::disp_menu() {
  const gamemode mode = data1.mode_now;
  for (int tab = 0; tab < tab_count; ++tab) {
    const bool raised = tab_stands_for(tab, mode);
    // The map tab is the centre at x 0; tab 0 lands at (0 - 2) * 128 = -256 and tab 4 at 256.
    tabs_[tab].face.self.position = {(tab - map_tab) * tab_pitch, raised ? raised_y : resting_y, 0};
    tabs_[tab].face.picture = sprite_data_for_menu(raised ? "under_switch" : "under_switch2");
  }
  // These modes have no tab, so all five rest low, and the status bar is left as it is.
  if (mode == gamemode::NONE || mode == gamemode::TITLE || mode == gamemode::ENDING) return;
  if (mode == gamemode::OTHER) data1.exist_live_mark = false;

  const bool on_map = tab_stands_for(map_tab, mode);
  disp_panel_lefttop(on_map);
  disp_panel_mist(on_map);
  if (mode == gamemode::LOOK) return;  // Its opening brings in the gauge and the item box at its own pace.
  panel_hp_onoff(on_map);
  btn_itembox_onoff(on_map || mode == gamemode::SHOP);
}

bool main_controller::menu_row_locked() const {
  return data1.player1.progress == game_progress::TUTORIAL || data1.event_on_going ||
         std::ranges::any_of(screen_busy_checks, [](const auto& is_busy) { return is_busy(); });
}

void main_controller::change_mode_with_sound(int button) {
  if (!change_mode(button)) return;
  sound1.PlaySound(se_name::CLICK, 1);
  // The switch is still only a request here, so the new mode stands in mode_next and not yet in
  // mode_now.
  btn_effect(data1.mode_next);
}

// Records a request that step_main_screen carries out later, and answers whether it did. A button
// outside 0 to 4 makes at() throw, unless the row is locked.
bool main_controller::change_mode(int button) {
  if (menu_row_locked()) return false;
  gamemode wanted = tab_rows.at(button).screen;
  // The map tab leads back to where the player was: inside an area it asks for LOOK instead of
  // MOVE.
  if (button == map_tab && !data1.player1.mapmode_is_move) {
    wanted = gamemode::LOOK;
    data1.look_start_mode = lookmode::START_SIMPLE;
  }
  // Without this, a press on the raised tab would close the present screen and open it again.
  if (wanted == data1.mode_now) return false;
  data1.mode_next = wanted;
  return true;
}

void main_controller::btn_effect(gamemode mode) {
  effect1.menu_icon_kill();
  for (int tab = 0; tab < tab_count; ++tab) {
    // Every icon returns to 0.6, the chosen one too, so its effect starts from the same size each
    // time.
    tabs_[tab].icon.set_scale(resting_icon_scale);
    if (tab_stands_for(tab, mode)) effect1.menu_icon(tabs_[tab].icon);
  }
}

}  // namespace orvanta
