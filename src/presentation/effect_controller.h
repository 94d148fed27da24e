// The visual effects, drawn with a fixed pool of sprites and numbers. Every call is fire-and-forget: an effect that
// finds the pool empty is simply not shown. Positions are local to the effect's parent, which is `root`, at the
// world's origin, unless the call names another.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/scene/graphic.h"
#include "platform/tween/tween.h"

namespace orvanta {

class data;
class sprite_sheets;

class effect_controller {
 public:
  static constexpr int EFFECT_MAX = 80;
  static constexpr int EFFECT_MAX_NUMBER = 10;

  effect_controller(object& root, data& data1, const sprite_sheets& sprites);
  effect_controller(const effect_controller&) = delete;
  effect_controller& operator=(const effect_controller&) = delete;

  object& root;
  // A slot is free while its object is inactive.
  std::array<object*, EFFECT_MAX> eff_sprite{};
  std::array<object*, EFFECT_MAX_NUMBER> eff_number{};

  // ---- The pool
  int search_sprite_not_using() const;
  int search_number_not_using() const;
  void sprite_reset(int n);
  void sprite_reset(const object& parent);
  void number_reset(int n);
  void reset_all();

  // ---- Particles, which start `radius` from `pos` along `angle` and fly outwards
  void shine_one(vec3 pos, float radius, float scale, float angle, float delay, std::string_view layer);
  void glass_explode_one(vec3 pos, float radius, float scale, float angle, float delay, std::string_view layer);
  void smoke_explode_one(vec3 pos, float radius, float scale, float angle, float delay, std::string_view layer);
  void leaf_fall(vec3 pos, float radius, float angle, object& parent);
  void smoke(vec3 pos, float radius, float angle);
  void comic_smoke(vec3 pos, float radius, float scale, float angle);
  void trap_flower(vec3 pos, float radius, float scale, float angle);
  void smoke_one(vec3 pos, float radius, float scale, float angle, object& parent);
  void break_equipment(vec3 pos, float radius, float scale, float angle, object& parent);
  void paper_one(vec3 pos, float radius, float angle);
  void rock_explode_one(vec3 pos, float radius, float scale, float angle, object& parent);
  void rock_explode_one_black(vec3 pos, float radius, float scale, float angle, object& parent);
  void rock_explode_one_ice(vec3 pos, float radius, float scale, float angle, object& parent);

  // ---- Bursts of them
  void field_shine();
  void glass_explode_groupe(vec3 pos, float delay);
  void glass_erase(vec3 pos, float delay);
  void glass_explode_groupe2(vec3 pos);
  void smoke_event_finish(vec3 pos);
  // The four puffs, of radius 30 on the diagonals, with which things appear and change.
  void smoke_ring(vec3 pos);
  void flower_bomb_group();
  void flower_bomb(vec3 pos);
  void paper_group();

  // ---- Pops, flames and marks
  void cursor_win_open(vec3 pos, object& parent);
  void discover_light(vec3 pos, object& parent);
  void shine1(vec3 pos, object& parent);
  void cursor1(vec3 pos, float scale, float time, object& parent, std::string_view layername);
  void light1(vec3 pos, colour col, float roll);
  void trap_old_arrow(vec3 pos);
  void magic_fire(vec3 pos, float delay);
  void fire_blue(vec3 pos, float scale1, float delay);
  void shine_point(vec3 pos, float delay, object& parent);
  void dark_point(vec3 pos, float delay, object& parent);
  void smoke_point(vec3 pos, float delay, object& parent);

  // ---- Effects that stay until sprite_reset on their parent, or reset_all
  void title_treasure_get(object& parent);
  void title_treasure_rankup(object& parent);
  void character_bound(object& parent);
  void map_tombfire(vec3 pos, object& parent);
  void map_shine_point(vec3 pos, object& parent);
  void treasure_shine(vec3 pos, object& parent);

  // ---- Numbers; more than 999 shows as 999
  void set_pf_number(object& pf1, int num, bool sign_onoff, std::string_view layer1, int order, colour col,
                     bool back_onoff);
  void number_down(vec3 pos, int num, std::string_view layer1, object& parent);
  void damage(vec3 pos, int num, float angle);
  void hp_plus(vec3 pos, int num);

  // ---- Battle
  void battle_miss(vec3 pos);
  void battle_swing(vec3 pos);
  void battle_line(vec3 pos);
  void battle_blow(vec3 pos, float sc1, float delay);
  void enemy_flash(vec3 pos, const sprite* sp1, float scale1, object& parent_tf);
  void enemy_dmg_flash(const sprite* sp1, object& parent);
  void magic_group(colour col);
  void magic_one(colour col, float alpha, float delay);
  void magic_sleep1(vec3 pos, float sc1, colour col);
  void magic_sleep2(vec3 pos, float sc1, colour col);
  void slash_damage();

  // ---- Pops of the caller's own object, which take no slot
  void menu_icon(object& img);
  void menu_icon_kill();
  void window_open(object& img);
  void window_open_for_areaview(object& img);
  void window_open2(object& img);
  void window_open_movemode(object& img);
  void window_close(object& img);
  void push_button(object& img);

 private:
  // How a claimed sprite starts out.
  struct look {
    std::string_view sprite_name;
    std::string_view layer;
    int order = 0;
    object* parent = nullptr;
    vec3 at{0};
    float scale = 1;
    float rotation = 0;
    colour tint = colours::white;
  };

  // A claimed slot. Whatever plays on its object ends with the release.
  struct slot {
    object& body;
    timeline motion;
    std::function<void()> release;
  };

  std::optional<slot> claim(const look& start);
  std::optional<slot> claim_number(object& parent, vec3 pos, float scale);
  // Waits, then gives the sprite the colour in which it is first seen.
  static timeline& appear_after(slot& claimed, float delay, colour tint = colours::white);

  void shard(const look& start, vec3 target, float delay, float least_turn, float most_turn);
  void chip(std::string_view family, int first, vec3 pos, float radius, float scale, float angle, object& parent);
  void flame(std::string_view family, vec3 pos, float scale, float delay);
  void flicker(object& flame_body, std::string_view family);
  void treasure_banner(std::string_view sprite_name, object& parent);
  std::optional<slot> claim_map_point(std::string_view sprite_name, vec3 pos, float scale, float delay, object& parent);
  std::optional<slot> claim_silhouette(const sprite* picture, vec3 pos, float scale, object& parent);
  void magic_circle(std::string_view sprite_name, vec3 pos, float scale, colour col, float turn);
  void pop(object& img, float from, float to, float seconds, ease curve);

  data& data1;
  const sprite_sheets& sprites_;
  timeline seq_menu_icon;
};

}  // namespace orvanta
