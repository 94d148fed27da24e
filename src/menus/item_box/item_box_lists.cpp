// The item box's two lists: their slots, their pages and which of them lies in front.
#include "menus/item_box/item_box.h"

#include <fmt/core.h>

#include "menus/item_box/item_pages.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int columns = 4;
constexpr float icon_scale = 1.2f;
constexpr vec3 list_aside{600, 0, 0};  // From where the list rests, which depends on the screen's height.
constexpr float swap_seconds = 0.2f;
constexpr colour shaded_tag = colour::rgb(0xA89C8C);

// Slots fill row by row from the top left. Slot 5 is column 1 of row 1, which gives x = 136 - 204
// = -68 and y = 256 - 120 = 136. The four columns lie evenly about x = 0.
vec3 slot_place(int slot) {
  return {slot % columns * 136 - 204, 256 - slot / columns * 120, 0};
}

// Slots beyond the last entry count as empty. A negative slot is not checked for.
item_type entry_at(const std::vector<item_type>& entries, int slot) {
  return slot < std::ssize(entries) ? entries[slot] : item_type::NONE;
}

// Only the list behind can be fetched by its tag.
void stack_list(object& canvas, std::string_view tag, bool in_front) {
  canvas.set_sorting("UI_SUBWIN", in_front ? 2 : 1);
  canvas.find<button>(tag).set_enabled(!in_front);
  canvas.find<image>(tag).tint = in_front ? colours::white : shaded_tag;
}

}  // namespace

void item_box::bind_lists() {
  pf_item = make_slots(item_page1, "item", &item_box::push_item);
  pf_treasure = make_slots(treasure_page1, "treasure", &item_box::push_treasure);
  self.find<button>("btn_item_page_minus").on_click = [this] { push_item_page_minus(); };
  self.find<button>("btn_item_page_plus").on_click = [this] { push_item_page_plus(); };
  self.find<button>("btn_treasure_page_minus").on_click = [this] { push_treasure_page_minus(); };
  self.find<button>("btn_treasure_page_plus").on_click = [this] { push_treasure_page_plus(); };
  for (const char* tag : {"btn_item_tag", "btn_treasure_tag"}) {
    self.find<button>(tag).on_click = [this] { push_item_treasure_tag(); };
  }
}

// Wells and icons are made once, and turning a page only refills the icons. Each button passes its
// slot number to push, which looks up the entry shown there at that moment.
item_box::slot_icons item_box::make_slots(object& page, std::string_view name, void (item_box::*push)(int)) {
  object& slots = page.find("slots");
  slot_icons icons;
  for (int slot = 0; slot < LIST_MAX; ++slot) {
    slots.instantiate(fmt::format("prefab/pf_{}_well", name)).position = slot_place(slot);
    object& icon = slots.instantiate("prefab/pf_item_icon");
    icon.name = fmt::format("{}{}", name, slot);
    icon.position = slot_place(slot);
    icon.add<button>().on_click = [this, push, slot] { (this->*push)(slot); };
    icons[slot] = &icon.get<script_item_icon>();
  }
  return icons;
}

void item_box::disp_item_list(bool on) {
  // The marks go off first, since an equipped item may be on another page. They come back below
  // only if their item is found on this one.
  img_equip1.set_active(false);
  img_equip2.set_active(false);
  canvas_item.set_active(on);
  if (!on) return;

  text_item_page.set(item_page_titles.at(data1.item_box_page));
  show_page_number(canvas_item.find<text>("text_page_number"), data1.item_box_page, box_pages);
  // push_item() reads the same vector, so a press always refers to the page last drawn.
  jun = items_on_page(data1, data1.item_box_page);
  for (int slot = 0; slot < LIST_MAX; ++slot) {
    const item_type item = entry_at(jun, slot);
    pf_item[slot]->disp_item_have(item);
    pf_item[slot]->self.set_scale(icon_scale);

    const auto mark_if = [&](item_type equipped, object& mark) {
      // Without the first test, an empty equipment slot would match every empty place on the page.
      if (item == item_type::NONE || item != equipped) return;
      mark.position = slot_place(slot);
      mark.set_active(true);
    };
    mark_if(data1.player1.equip1, img_equip1);
    mark_if(data1.player1.equip2, img_equip2);
  }
}

void item_box::disp_treasure_list(bool on) {
  canvas_treasure.set_active(on);
  if (!on) return;

  text_treasure_page.set(treasure_page_titles.at(data1.treasure_box_page));
  show_page_number(canvas_treasure.find<text>("text_page_number"), data1.treasure_box_page, box_pages);
  jun_tre = treasures_on_page(data1, data1.treasure_box_page);
  for (int slot = 0; slot < LIST_MAX; ++slot) {
    script_item_icon& icon = *pf_treasure[slot];
    // NONE within the vector is a treasure not yet found and gets a question mark, while a slot
    // past its end stays empty. With 6 entries of which the last is NONE, slot 5 shows the
    // question mark and slot 6 nothing.
    const bool still_to_find = slot < std::ssize(jun_tre) && jun_tre[slot] == item_type::NONE;
    if (still_to_find) {
      icon.disp_question();
    } else {
      icon.disp_item_have(entry_at(jun_tre, slot));
    }
    icon.self.set_scale(still_to_find ? 1 : icon_scale);
  }
}

void item_box::push_item(int n) {
  const item_type item = entry_at(jun, n);
  if (item != item_type::ANIMALNOTE) return pick(item, mode::PICKUP);
  // Outside battle the notebook opens directly, without the pick-up window. During a battle the
  // item is only made current: mode_next is left alone, so the list stays.
  if (!data1.battle_on_going) return pick(item, mode::ANIMAL_NOTE);
  data1.current_item = item;
  sound1.PlaySound(se_name::BTN1, 0.5f);
}

void item_box::push_treasure(int n) {
  pick(entry_at(jun_tre, n), mode::PICKUP);
}

void item_box::pick(item_type item, mode next) {
  // Empty slots and question marks both arrive here as NONE, and pressing them does nothing, not
  // even a sound.
  if (item == item_type::NONE) return;
  // The state requested next reads current_item, so both are set together.
  data1.current_item = item;
  mode_next = next;
  sound1.PlaySound(se_name::BTN1, 1.1f);
}

void item_box::turn_item_page(turn way) {
  // At the first or last page turn_list() may refuse, and then the list needs no redraw.
  if (turn_list(data1.item_box_page, item_page1, way)) disp_item_list(true);
}

void item_box::turn_treasure_page(turn way) {
  if (turn_list(data1.treasure_box_page, treasure_page1, way)) disp_treasure_list(true);
}

bool item_box::turn_list(int& page_number, object& page, turn way) {
  // turn_page() changes the page number through the reference, which is the one kept in data1. On
  // a refusal the page is bumped instead of slid in.
  if (!turn_page(page_number, box_pages, way)) {
    bump_page(page, way);
    return false;
  }
  sound1.PlaySound(se_name::SELECT, 1);
  slide_page_in(page, way);
  return true;
}

void item_box::push_item_treasure_tag() {
  // A second press during the slide would take the list's passing position for its resting place,
  // and the list would end up displaced.
  if (swap_.running()) return;
  sound1.PlaySound(se_name::PAPER, 1);
  // The front list is chosen before the flag flips, so the same list slides out, changes its depth
  // while aside and slides back in behind the other. The whole swap takes 0.5 seconds.
  object& front = tag_item_treasure ? canvas_treasure : canvas_item;
  const vec3 list_place = front.position;
  swap_ = sequence(self)
              .append(move_to(front, list_place + list_aside, swap_seconds).ease(ease::out_cubic))
              .wait(0.1f)
              .then([this] { change_ordar_canvas(); })
              .append(move_to(front, list_place, swap_seconds).ease(ease::out_cubic));
}

void item_box::change_ordar_canvas() {
  tag_item_treasure = !tag_item_treasure;
  set_ordar_canvas();
}

// Applies the flag without changing it, so it can be repeated freely. Exactly one list is in
// front, and its own tag is disabled.
void item_box::set_ordar_canvas() {
  stack_list(canvas_item, "btn_item_tag", !tag_item_treasure);
  stack_list(canvas_treasure, "btn_treasure_tag", tag_item_treasure);
}

}  // namespace orvanta
