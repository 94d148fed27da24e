// One of a battle's five enemy slots, "prefab/pf_enemy". It draws its enemy and carries its values, and decides
// nothing.
#pragma once

#include <string_view>

#include "platform/scene/graphic.h"
#include "state/tables/parameters.h"

namespace orvanta {

class button;
class data;
class effect_controller;
class main_controller;
class sound_controller;

// How the enemies of the last blow fall.
ORVANTA_ENUM(defeat_type, MISS, BREAK, FIRE, SILENCE);

// Where the underground dwellers' hole lies, under the figures' anchor.
inline constexpr vec3 hole_position{240, 40, 0};

class script_enemy : public component {
 public:
  script_enemy(object& owner, main_controller& hub);

  void on_update() override;

  button& btn;            // The whole picture,
  button& btn_core;       // and the strip down its middle, which no neighbour can cover.
  vec3 devil_pos1{0};     // Its place in the formation.
  vec3 devil_dmg_pos{0};  // The middle of its picture, in the world.
  event_type event1 = event_type::NONE;
  event_parameter event_p1;
  int pt_atk = 0;
  int pt_def = 0;
  int sleep_cnt = 0;  // Turns left asleep.
  bool golem_round = false;
  bool target_on = false;

  // ---- Poses
  void disp_init();
  void disp_off();
  void disp_img(std::string_view label);
  void disp_battle();
  void disp_golem_run1();

  // ---- Entrances and exits
  void disp_fadein();
  void disp_born_in_battle(float delay);
  void disp_born_in_battle_side();
  void disp_born_in_battle_hole();
  void tsubo_awake(float delay1);
  void disp_golem_run2();

  // ---- Fighting
  void attack();
  void damage(int dmg);
  void tween_move_end() { flg_tween_move = false; }
  void defeat(float delay, defeat_type dtype);
  void effect_smoke();

 private:
  using shard_effect = void (effect_controller::*)(vec3, float, float, float, object&);

  void set_picture(std::string_view name);
  void stand_in_formation();
  void frame_picture();
  vec3 picture_middle() const;
  void prepare_entrance();
  void burst(vec3 centre, defeat_type dtype);
  void shatter(shard_effect shard, vec3 centre);
  void melt();

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  effect_controller& effect1;

  image& img1;
  object& shadow;
  object& target;
  object& tg1;
  object& tg2;
  object& tg3;
  object& tg4;

  int cnt1;                     // The phase of its bobbing.
  bool flg_tween_move = false;  // The bobbing pauses.
  bool flg_defeat = false;      // Empty or fallen.
  float float_up_y = 0;
};

}  // namespace orvanta
