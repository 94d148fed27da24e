/*
 * Shows the held amount of one item as a number that drops in from above and then follows changes
 * step by step. Enabling the panel runs disp(), which jumps straight to the current amount and
 * starts the drop; on_update() afterwards moves the shown number towards whatever the player
 * holds. The three panels differ in item, text and place, and one of them adds a picture.
 */
#include "menus/panels/counters.h"

#include "menus/panels/rolling.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float currency_x = 212;
constexpr float item_from_right = 104;
constexpr float drop_from_y = 1000;
constexpr float rest_below_top = 52;
constexpr float drop_seconds = 0.3f;

}  // namespace

rolling_counter::rolling_counter(object& owner, data& state, item_type counted, std::string_view text_name,
                                 float world_x)
    : component(owner), item1(counted), data1(state), number_(owner.find<text>(text_name)), world_x_(world_x) {}

void rolling_counter::disp() {
  // Set outright, so that a panel opened after a long time does not roll up from a stale number.
  disp_value = data1.player1.item_have[item1];
  number_.set(disp_value);

  // A drop still under way would go on pulling at the panel after it is put back at the top.
  kill_tweens(self);
  self.set_world_position({world_x_, drop_from_y, 0});
  // Measured down from the upper edge: a camera height of 1000 and a margin of 40 make the rest
  // 908.
  const vec3 rest{world_x_, data1.camera_height - rest_below_top - data1.margin_height, 0};
  play(world_move_to(self, rest, drop_seconds).ease(ease::out_cubic));
}

void rolling_counter::on_update() {
  const int held = data1.player1.item_have[item1];
  if (disp_value == held) return;
  // One step a frame from the number shown, not from the amount last seen, so a change in mid-roll
  // just moves the goal.
  disp_value = roll_counter(disp_value, held);
  number_.set(disp_value);
}

panel_gold::panel_gold(object& owner, data& state)
    : rolling_counter(owner, state, item_type::GOLD, "text_gold", currency_x) {}

panel_frog::panel_frog(object& owner, data& state)
    : rolling_counter(owner, state, item_type::COIN_FROG, "text_frog", currency_x) {}

panel_item::panel_item(object& owner, data& state, sprite_sheets& sheets)
    : rolling_counter(owner, state, item_type::NONE, "text_value", state.camera_width - item_from_right),
      sheets_(sheets),
      img_item(owner.find<image>("img_item")) {}

void panel_item::disp() {
  // NONE has no picture to look up, so the image is cleared. This runs on enabling too, because
  // on_enable() calls the virtual disp().
  img_item.picture = item1 == item_type::NONE ? nullptr : sheets_.sprite_data(data1.item_p[item1].img);
  rolling_counter::disp();
}

}  // namespace orvanta
