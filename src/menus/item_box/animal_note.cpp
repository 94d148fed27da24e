/*
 * Builds a scrolling list with one row per animal and a total above it. on_start() fits the frame
 * and the scroll limits to the screen, then creates each row and has it fill itself through
 * disp(). After that, updates only scroll, so the rows show the state at the time of opening.
 */
#include "menus/item_box/animal_note.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float least_half_height = 568;
constexpr float first_row_y = 208;
constexpr float row_height = 80;
constexpr float top_limit = -80;
// This comes to 2880 - 1136 + 240 = 1984.
constexpr float end_limit = animal_note::CONTENT_HEIGHT - 2 * least_half_height + 240;
constexpr colour surveyed_blue = colour::rgb(0x005C97);
constexpr colour unknown_brown = colour::rgb(0x8D7F63);

}  // namespace

animal_note::animal_note(object& owner, data& state)
    : component(owner),
      data1(state),
      scroll_root(owner.find("scroll_root")),
      text_total(owner.find<text>("text_total")) {}

void animal_note::on_start() {
  // On a tall screen the notebook grows by this much at either end.
  const float growth = data1.camera_height - data1.margin_height - least_half_height;
  for (const char* piece : {"cover", "window"}) self.find(piece).size.y += 2 * growth;
  limits_ = {top_limit + growth, end_limit - growth};
  scroll_root.position.y = limits_.SCR_LIMIT_Y1;

  for (int num = 0; num < data::ANIMAL_MAX; ++num) {
    object& row = scroll_root.instantiate("prefab/pf_animal_one");
    // Rows go downwards from 208, so the second lies at 128.
    row.position.y = first_row_y - row_height * num;
    row.get<animal_one>().disp(num);
  }
  text_total.set(fmt::format("調査した動物 {}種", data1.player1.total_animal_find()));
}

void animal_note::scroll() {
  limits_.scroll(scroll_root, data1);
}

animal_one::animal_one(object& owner, data& state, const sprite_sheets& sheets)
    : component(owner),
      data1(state),
      sheets_(sheets),
      text_name(owner.find<text>("text_name")),
      text_num(owner.find<text>("text_num")),
      text_rare(owner.find("text_rare")),
      img1(owner.find<image>("img1")),
      panel(owner.find<image>("panel")) {}

// num counts from 0, while the number shown counts from 1. It appears on every row, surveyed or
// not.
void animal_one::disp(int num) {
  const bool surveyed = data1.player1.animal[num] != 0;
  const animal_parameter& animal = data1.animal_p[num];
  panel.tint = surveyed ? surveyed_blue : unknown_brown;
  text_num.set(num + 1);
  text_name.set(surveyed ? animal.name_non_rich : "");
  img1.picture = surveyed ? sheets_.sprite_data_for_icon(animal.icon) : sheets_.sprite_data_for_menu("dummy");
  // Rare animals are those from index COMMON_ANIMALS on, so the order of the table matters. The
  // mark is held back until the animal is surveyed.
  text_rare.set_active(surveyed && num >= data::COMMON_ANIMALS);
}

}  // namespace orvanta
