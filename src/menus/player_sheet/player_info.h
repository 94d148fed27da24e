// The player sheet, "player_info": three pages on the player's strength, the flowers held and the treasures' bonuses.
#pragma once

#include <array>

#include "menus/page_turn.h"
#include "platform/scene/object.h"

namespace orvanta {

class data;
class sound_controller;

class player_info : public component {
 public:
  player_info(object& owner, data& state, sound_controller& sound);

  void on_start() override;

  int page_num = 0;

  // Writes the page `page_num`.
  void disp();
  void push_page_minus() { turn_to_neighbour(turn::back); }
  void push_page_plus() { turn_to_neighbour(turn::forward); }
  void close();

 private:
  static constexpr int page_count = 3;

  void turn_to_neighbour(turn way);
  void disp_strength();
  void disp_flowers();
  void disp_bonuses();

  data& data1;
  sound_controller& sound1;
  object& canvas1;
  std::array<object*, page_count> pages_;
  text& text_p1_title;
  text& text_p1;
  text& text_p1_advice;
  text& text_p2;
  text& text_p3;
  text& page_number_;
};

}  // namespace orvanta
