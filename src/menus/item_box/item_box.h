// The item box, "sub_itembox": the items held and the treasures on two lists that lie one over the other, a pick-up
// window in which one entry is read and used, and the animal notebook.
#pragma once

#include <array>
#include <vector>

#include "menus/item_box/use_rules.h"
#include "menus/page_turn.h"
#include "platform/scene/object.h"
#include "platform/scene/state_counter.h"
#include "platform/tween/tween.h"

namespace orvanta {

class button;
class data;
class effect_controller;
class main_controller;
class mode_look;
class script_item_icon;
class sound_controller;
class voice_controller;

enum class item_box_mode { NONE, LIST1, PICKUP, USE_LOOP, ANIMAL_NOTE };

class item_box : public component, public state_counter<item_box_mode> {
 public:
  using mode = item_box_mode;
  static constexpr int LIST_MAX = 20;  // Slots on a page. Whatever does not fit is not shown.

  item_box(object& owner, main_controller& hub);

  void on_start() override;
  void on_update() override;

  bool tag_item_treasure = false;  // The treasures lie in front.

  void ret_list();
  void close();
  void disp_animal_note(bool on) { canvas_animal.set_active(on); }

  // ---- The lists

  void disp_item_list(bool on);
  void disp_treasure_list(bool on);
  void push_item(int n);
  void push_treasure(int n);
  void push_item_page_minus() { turn_item_page(turn::back); }
  void push_item_page_plus() { turn_item_page(turn::forward); }
  void push_treasure_page_minus() { turn_treasure_page(turn::back); }
  void push_treasure_page_plus() { turn_treasure_page(turn::forward); }
  // Both bring the other list to the front: the first with a slide, the second at once.
  void push_item_treasure_tag();
  void change_ordar_canvas();
  void set_ordar_canvas();

  // ---- The pick-up window

  void disp_pickup(bool on);
  void enable_use_btn();
  void use_item();
  bool battle_now() const;

 private:
  using slot_icons = std::array<script_item_icon*, LIST_MAX>;

  void list1(bool entering);
  void pickup(bool entering);
  void use_loop();
  void animal_note_opened();
  void disp_lists(bool on);
  void disp_gauge(bool on);

  void bind_lists();
  slot_icons make_slots(object& page, std::string_view name, void (item_box::*push)(int));
  void turn_item_page(turn way);
  void turn_treasure_page(turn way);
  bool turn_list(int& page_number, object& page, turn way);
  void pick(item_type item, mode next);

  void eat(item_type food);
  void cast_on_area(item_type item);
  void cast_in_battle();
  void equip(item_type& slot, item_type item);
  void switch_radar(item_type radar);
  void hand_to_battle();
  mode_look* look_screen() const;
  bool event_now() const;

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  effect_controller& effect1;
  voice_controller& voice1;

  object& canvas_base;
  text& text_gold;
  object& spare_gauge_;
  object& canvas_animal;

  object& canvas_item;
  object& item_page1;
  text& text_item_page;
  object& img_equip1;
  object& img_equip2;
  slot_icons pf_item{};
  std::vector<item_type> jun;  // The entries of the page shown, slot by slot.

  object& canvas_treasure;
  object& treasure_page1;
  text& text_treasure_page;
  slot_icons pf_treasure{};
  std::vector<item_type> jun_tre;
  timeline swap_;

  object& canvas_pickup;
  script_item_icon& pickup_item;
  text& pickup_item_name;
  text& text_description;
  text& text_panel;
  button& btn_use;
  text& text_use_btn;
  object& text_no_magic;
};

}  // namespace orvanta
