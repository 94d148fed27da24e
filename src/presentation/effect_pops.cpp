/*
 * Animates the scale of icons, windows and buttons as they open, close or are pressed. The
 * animations share one handle, seq_menu_icon, so menu_icon_kill reaches only the one stored last.
 */
#include "presentation/effect_controller.h"

namespace orvanta {

// The curve shapes the sequence's time, on top of the tween's own easing.
void effect_controller::pop(object& img, float from, float to, float seconds, ease curve) {
  img.set_scale(from);
  seq_menu_icon = sequence(img).append(scale_to(img, to, seconds)).ease(curve);
}

void effect_controller::menu_icon(object& img) {
  pop(img, 1.3f, 0.8f, 1, ease::out_bounce);
}

void effect_controller::menu_icon_kill() {
  seq_menu_icon.kill();
}

void effect_controller::window_open(object& img) {
  pop(img, 0.5f, 1, 0.3f, ease::out_bounce);
}

// The easing here sits on the tween itself, not on a surrounding sequence as in pop.
void effect_controller::window_open_for_areaview(object& img) {
  img.set_scale(0.9f);
  seq_menu_icon = play(scale_to(img, 1, 0.6f).ease(ease::out_elastic));
}

void effect_controller::window_open2(object& img) {
  pop(img, 0.5f, 1, 1, ease::out_circ);
}

void effect_controller::window_open_movemode(object& img) {
  pop(img, 2, 1, 1, ease::out_circ);
}

// Sets no starting scale, so a window caught half open shrinks from the size it has.
void effect_controller::window_close(object& img) {
  seq_menu_icon = play(scale_to(img, 0.3f, 0.4f));
}

void effect_controller::push_button(object& img) {
  pop(img, 1.5f, 1, 0.3f, ease::out_bounce);
}

}  // namespace orvanta
