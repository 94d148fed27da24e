/*
 * Shows a count on a tinted plate and runs a shine across it when the count drops to a new low.
 * disp_renew only writes the number and the colour; effect_start drives the shine and mask_off
 * ends it.
 */
#include "menus/panels/panel_good.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "presentation/sprite_sheets.h"

namespace orvanta {
namespace {

constexpr float shine_reach = 216;

colour plate_colour(int number_good) {
  if (number_good == 0) return colour::rgb(0x404040);
  return colour::rgb(number_good == 1 ? 0xA62A00 : 0x003466);
}

}  // namespace

panel_good::panel_good(object& owner, sprite_sheets& sheets)
    : component(owner),
      sheets_(sheets),
      eff(owner.find<image>("eff")),
      text_good(owner.find<text>("text_good")),
      mask(owner.find("mask")) {}

void panel_good::disp_renew(int number_good) {
  text_good.set(fmt::format("{}個", number_good));
  self.get<image>().tint = plate_colour(number_good);
}

void panel_good::effect_start(int number_good) {
  // last_good holds the lowest count so far and starts at 100, so a first call with 5 shines and a
  // second with 5 does nothing.
  if (number_good >= last_good) return;
  last_good = number_good;
  // A shine still looping from an earlier call would go on moving eff after the reset below.
  kill_tweens(eff);
  eff.self.position = {-shine_reach, 0, 0};
  if (number_good == 0) return;

  const bool last_one = number_good == 1;
  mask.set_active(true);
  eff.picture = sheets_.sprite_data(last_one ? "panel_good_eff2" : "panel_good_eff1");
  play(last_one ? world_move_x(eff, shine_reach, 2).loops(forever) : world_move_x(eff, shine_reach, 4));
}

void panel_good::mask_off() {
  kill_tweens(eff);
  mask.set_active(false);
}

}  // namespace orvanta
