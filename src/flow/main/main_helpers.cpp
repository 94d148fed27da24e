// What the main controller offers every screen: sprites, the white fade, the tutorial window and small computations.
#include "flow/main/main_controller.h"

#include "platform/device/device_services.h"
#include "platform/scene/graphic.h"
#include "platform/tween/tween.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr vec3 tutorial_window_place{0, -474, 0};
constexpr float veil_fade_seconds = 1.8f;
constexpr float veil_hold_seconds = 0.4f;

}  // namespace

const sprite* main_controller::sprite_data(std::string_view name) const {
  return sheets_.sprite_data(name);
}

const sprite* main_controller::sprite_data_back(std::string_view name) const {
  return sheets_.sprite_data_back(name);
}

const sprite* main_controller::sprite_data_for_icon(std::string_view name) const {
  return sheets_.sprite_data_for_icon(name);
}

const sprite* main_controller::sprite_data_for_menu(std::string_view name) const {
  return sheets_.sprite_data_for_menu(name);
}

void main_controller::set_monochrome(object& target, bool onoff) {
  // The qualifier reaches the free function. Without it the name would find this member, which
  // would call itself without end.
  orvanta::set_monochrome(target, onoff);
}

// The veil rises for 1.8 seconds, holds for 0.4 and clears for 1.8, four in all, while the caller
// goes on at once. The last step destroys it, so the caller keeps nothing; a second call in that
// time adds a second veil.
void main_controller::screen_fade() {
  object& veil = root.instantiate("prefab/pf_sprite");
  veil.set_sorting("MIST_COMMING", 0);
  veil.set_world_position(vec3{0});
  veil.set_scale(200);
  image& paper = veil.get<image>();
  paper.picture = sprite_data("eff_paper");
  paper.tint = colours::white.with_alpha(0.01f);
  sequence(veil)
      .append(fade(veil, 1, veil_fade_seconds))
      .wait(veil_hold_seconds)
      .append(fade(veil, 0, veil_fade_seconds))
      .then([&veil] { veil.destroy(); });
}

void main_controller::tuto_system_set(bool onoff) {
  // The old window goes in either case, so asking for one twice gives a fresh window and not two.
  if (pf_tutomes) pf_tutomes->destroy();
  if (!onoff) return;
  // The window hangs under canvas1 and would stay unseen while that is hidden.
  show_interface();
  pf_tutomes = canvas1.instantiate("prefab/pf_tuto_mes");
  pf_tutomes->position = tutorial_window_place;
}

// Null outside the tutorial or without a window, so tuto_play_next and tuto_mode_reset then do
// nothing and their callers need not check the progress.
tutorial_window* main_controller::running_tutorial() const {
  if (data1.player1.progress != game_progress::TUTORIAL || !pf_tutomes) return nullptr;
  return &pf_tutomes->get<tutorial_window>();
}

void main_controller::tuto_play_next() {
  if (tutorial_window* window = running_tutorial()) window->playnext();
}

void main_controller::tuto_mode_reset(tuto_mode mode) {
  if (tutorial_window* window = running_tutorial()) window->set_mode(mode);
}

std::string main_controller::string_localize(std::string japanese, std::string english, std::string chinese_traditional,
                                             std::string chinese_simplified, std::string korean,
                                             std::string french) const {
  const std::string code = device_.language();
  // Only the start of the code counts for these three. A code that matches no branch, such as
  // "de", falls back to English.
  if (code.starts_with("ja")) return japanese;
  if (code.starts_with("ko")) return korean;
  if (code.starts_with("fr")) return french;
  if (!code.starts_with("zh")) return english;
  // The region decides between the scripts: "zh-TW" gives the traditional text, "zh-CN" or a bare
  // "zh" the simplified one.
  const bool traditional = code.ends_with("TW") || code.ends_with("HK") || code.ends_with("MO");
  return traditional ? chinese_traditional : chinese_simplified;
}

float main_controller::distance_vertex(float x1, float y1, float x2, float y2) {
  return magnitude({x2 - x1, y2 - y1});
}

// per is the share of the way from a to b and is not clamped: from 10 to 20, 0.25 gives 12.5 and
// 1.5 gives 25.
vec2 main_controller::point_between(float xa, float ya, float xb, float yb, float per) {
  return {xa + (xb - xa) * per, ya + (yb - ya) * per};
}

}  // namespace orvanta
