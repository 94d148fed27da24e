// The area's title, its ground and the pictures of its blocks.
#include <fmt/core.h>

#include "flow/look/mode_look.h"
#include "flow/main/main_controller.h"
#include "menus/panels/panel_good.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "presentation/effect_controller.h"
#include "state/data.h"

namespace orvanta {

void mode_look::set_init() {
  ev_group_num = data1.current_area().event_group;
  const event_group_data& group = current_group();
  std::string heading = fmt::format("<size=32>{}</size>", area_label(data1.player1.area));
  if (!group.name.empty()) heading += fmt::format("\n<size=24>{}</size>", group.name);
  text_area_title.set(heading);
  // The ground arrives through the callback, so field_img is left as it is until the picture is
  // handed over.
  self.world().assets.load_picture(fmt::format("field{}", group.field), self,
                                   [this](const sprite* ground) { field_img.picture = ground; });
}

// Clears the effects first, since disp_update_one adds a new mark to each waiting event and the
// old ones would otherwise pile up. Storing the count in last_good is what lets event_after2
// notice that the last good thing has just been found.
void mode_look::disp_update_all() {
  effect1.reset_all();
  for (int pos = 0; pos < block_count; ++pos) disp_update_one(pos);
  const int good_left = number_of_good_close();
  panel_good.disp_renew(good_left);
  data1.current_area().last_good = good_left;
}

void mode_look::disp_update_one(int pos) {
  show_block(pos, block_picture(data1, pos));
  if (data1.block(pos).status == block_status::EVENT_ENABLE) mark_waiting_event(pos);
}

void mode_look::disp_update_one(int pos, bool finish) {
  show_block(pos, finish ? event_at(pos).map_icon2 : event_at(pos).map_icon1);
}

// Draws the block for the level passed in, not the one stored in the area, so a sweep can show a
// level that is not yet stored. A position past the last block counts as handled.
bool mode_look::disp_closeone(int pos, int jungle) {
  if (pos >= block_count) return true;
  if (data1.block(pos).status != block_status::CLOSE) return false;
  show_block(pos, jungle_picture(jungle));
  return true;
}

// Also switches the block on, which undoes the hiding in the constructor and in open_event. An
// empty name leaves the block without a picture.
void mode_look::show_block(int pos, std::string_view sprite_name) {
  image& block = *block_sp[pos];
  block.set_active(true);
  block.self.position = pos_vec(pos);
  block.picture = sprite_name.empty() ? nullptr : main1.sprite_data(sprite_name);
}

void mode_look::mark_waiting_event(int pos) {
  constexpr vec3 sparkle_offset{16, 16, 0};
  const event_parameter& row = event_at(pos);
  object& block = *block_sp[pos];
  if (row.map_w >= 2) {
    // Shifts the mark from the first block to the middle of the whole event. For 2 by 2 blocks the
    // factor is (1, -1), half a block to the right and half a block down.
    const vec3 middle = vec3{row.map_w - 1, 1 - row.map_h, 0} * (block_side / 2);
    effect1.map_shine_point(middle + sparkle_offset, block);
  } else if (data1.block(pos).event1 == event_type::TOMB_EVIL) {
    effect1.map_tombfire({14, 38, 0}, block);
  } else {
    effect1.map_shine_point(sparkle_offset, block);
  }
}

int mode_look::number_of_good_close() const {
  return closed_good_blocks(data1);
}

const event_parameter& mode_look::event_at(int pos) const {
  return data1.event_p[data1.block(pos).event1];
}

}  // namespace orvanta
