/*
 * Keeps a page number within its range and moves the page objects to match. A turn that succeeds
 * calls for one page to slide out and another to slide in; one refused at the end calls for a
 * bump.
 */
#include "menus/page_turn.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "platform/tween/tween.h"

namespace orvanta {
namespace {

constexpr float page_distance = 600;
constexpr float turn_seconds = 0.2f;
constexpr float bump_distance = 8;
constexpr int bump_vibrato = 10;

int sign_of(turn way) {
  return static_cast<int>(way);
}

}  // namespace

bool turn_page(int& page, int count, turn way) {
  const int wanted = page + sign_of(way);
  // Of 4 pages the numbers run from 0 to 3, so forward from 3 wants 4 and is refused.
  if (wanted < 0 || wanted >= count) return false;
  page = wanted;
  return true;
}

void bump_page(object& page, turn way) {
  kill_tweens(page);
  // The killed motion may have left the page off centre, so the punch starts again from its
  // resting place.
  page.position.x = 0;
  play(punch(page, {sign_of(way) * bump_distance, 0}, turn_seconds, bump_vibrato, 1));
}

void slide_page_in(object& page, turn way) {
  // Also drops a pending slide out, whose end would otherwise hide the page that is now coming in.
  kill_tweens(page);
  page.set_active(true);
  page.position.x = sign_of(way) * page_distance;
  play(move_x(page, 0, turn_seconds).ease(ease::out_sine));
}

void slide_page_out(object& page, turn way) {
  kill_tweens(page);
  // Leaves on the side opposite the newcomer: going forward, the old page moves to -600 while the
  // new one comes from 600. It is hidden only on arrival, so it stays visible on the way.
  play(move_x(page, -sign_of(way) * page_distance, turn_seconds).ease(ease::out_sine).on_complete([&page] {
    page.set_active(false);
  }));
}

void show_page_number(text& label, int page, int count) {
  label.set(fmt::format("{} / {}", page + 1, count));
}

}  // namespace orvanta
