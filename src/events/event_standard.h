// The frame of the scene "event": what every kind of event shares. It opens and closes the iris, sets the backdrop and
// the figures, and hands the game back to the look mode.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/colour.h"
#include "platform/scene/object.h"
#include "state/screen_types.h"

namespace orvanta {

class data;
class effect_controller;
class image;
class main_controller;
class mode_look;
class sound_controller;
struct event_parameter;
struct sprite;

// The picture that a pose such as "img_btl" names in an event's row; empty for a label that is no pose.
std::string_view picture_of_pose(const event_parameter& row, std::string_view label);

class event_standard : public component {
 public:
  event_standard(object& owner, main_controller& hub);

  void on_update() override;

  main_controller& main1;
  data& data1;
  effect_controller& effect1;
  sound_controller& sound1;
  handle<mode_look> look1;

  object& mask;
  object& pf_message;
  object& pf_item;
  object& root_pos;  // Where the figures stand.
  object& canvas_ui;

  const event_parameter& row() const;
  // Null for an empty name, which is how a table says that there is no picture.
  const sprite* figure(std::string_view name) const;

  void open_event();
  void start_event_sound();

  // ---- The backdrop

  void set_back_img();
  void set_back_img_for_animal(std::string_view back_name) { show_backdrop(back_name); }
  void set_back_img_for_human(std::string_view back_name) { show_backdrop(back_name); }
  void back_setting_sub(std::string_view bgname);
  void set_back_color(colour col, float t1);
  void back_color_default();
  void fadeout_back_img();

  // ---- Figures and decorations

  void npc_img(object& npc1, std::string_view imgtype1);
  void npc_disp(object& npc1, vec3 pos, std::string_view imgtype1);
  void npc_disp(object& npc1, vec3 pos, const sprite* sp1);
  void npc_float(object& npc1, vec3 pos);
  object& add_picture(std::string_view sprite_name, vec3 pos);
  void effect_leaf();
  // To be called every frame.
  void effect_shine(object& parent);
  void set_fairies();
  void init_treehouse_items();
  void disp_treehouse_items();

  void ui_use_item_onoff(bool disp);

  // ---- Closing. Only the first call counts; the argument is the state in which the look mode resumes.

  void close_event(lookmode insert_mode = lookmode::EVENT_AFTER2);
  void close_event_fade(lookmode return_mode);
  void close_event_suddenly(lookmode return_mode);
  bool closing() const { return closing_; }

 private:
  void show_backdrop(std::string_view name);
  void show_badge();
  bool begin_closing();
  void hand_back(lookmode resume);
  void remove_screen_after(float seconds, lookmode resume);

  object& ev_back;
  object& ev_back_upper;
  image& ev_ground;
  object& ui_use_item;
  image& treasure_type_img;

  std::array<object*, 8> imgs{};
  int cnt1 = 0;
  bool upper_col_black = false;
  bool opened_ = false;
  bool closing_ = false;
};

}  // namespace orvanta
