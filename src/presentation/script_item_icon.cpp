/*
 * Shows an item, a treasure or an event picture in one icon and plays the animations for gaining,
 * recovering or spoiling it. disp_item stores the item and count that celebrate reads later, so it
 * has to run before get_animation. The entrances share rise_from, whose returned timeline takes
 * the caller's next step, and the changes on the spot share change_in_a_puff.
 */
#include "presentation/script_item_icon.h"

#include <fmt/core.h>

#include "platform/text/text.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int gold_worth_a_jingle = 2000;
constexpr int many_loops = 10000;

struct rank_plate {
  std::string_view sprite_name;
  std::string_view caption;
};

// Indexed by rank less one: rank 1 shows 宝D and rank 4 shows 宝A, the only one with the second
// mark.
constexpr rank_plate rank_plates[] = {
    {"treasure_mark1", "宝D"}, {"treasure_mark1", "宝C"}, {"treasure_mark1", "宝B"}, {"treasure_mark2", "宝A"}};

// One layer of the glow behind the icon. Its opacity swings between `alpha` and `other_alpha`,
// beginning `fade_start` seconds into the sequence.
struct turning_glow {
  float alpha;
  float size;
  float turn;
  float turn_seconds;
  float other_alpha;
  float fade_seconds;
  float fade_start;
};

constexpr turning_glow turning_glows[] = {
    {0.05f, 1.5f, -360, 90, 0.1f, 4.2f, 0},
    {0.2f, 1, 360, 80, 0.4f, 3, 0},
    {0.4f, 0.7f, -360, 20, 0.5f, 1, 1},
    {0.7f, 0.9f, -360, 30, 1, 4, 0},
};

}  // namespace

script_item_icon::script_item_icon(object& owner, data& data1, const sprite_sheets& sprites, effect_controller& effect1,
                                   sound_controller& sound1)
    : component(owner),
      img_item(owner.find<image>("img_item")),
      text_value(owner.find<text>("text_value")),
      data1(data1),
      sprites_(sprites),
      effect1(effect1),
      sound1(sound1),
      mark_treasure(owner.find<image>("mark_treasure")),
      mark_break(owner.find("mark_break")),
      text_rank_(owner.find<text>("text_rank")),
      text_obj(text_value.self) {
  // The children are named from eff1 to eff5, while the array counts from 0.
  for (std::size_t i = 0; i < eff.size(); ++i) eff[i] = &owner.find<image>(fmt::format("eff{}", i + 1));
}

void script_item_icon::disp_item(item_type item, int num) {
  const item_parameter& row = data1.item_p[item];
  const bool shown = item != item_type::NONE;
  const bool is_treasure = shown && row.treasure_lv != 0;
  set_active(shown);
  disp_rank(is_treasure ? data1.player1.treasure[item] : 0);
  // A treasure held with a count of 0 is shown as broken; a plain item with 0 merely loses its
  // number.
  mark_break_onoff(is_treasure && num == 0);
  text_value.set(shown && !is_treasure && num != 0 ? std::to_string(num) : "");
  // Hiding leaves the stored item, its value and the picture as they were.
  if (!shown) return;
  thisitem = item;
  thisvalue = num;
  img_item.picture = sprites_.sprite_data(row.img);
}

// What is not owned has no rank, and shows no plate.
void script_item_icon::disp_rank(int level) {
  // A rank outside 1 to 4 hides the plate, which also keeps the index below within the table.
  const bool ranked = level >= 1 && level <= std::ssize(rank_plates);
  mark_treasure.set_active(ranked);
  if (!ranked) return;
  mark_treasure.picture = sprites_.sprite_data(rank_plates[level - 1].sprite_name);
  text_rank_.set(rank_plates[level - 1].caption);
}

void script_item_icon::disp_item_have(item_type item) {
  disp_item(item, data1.player1.item_have[item]);
}

void script_item_icon::disp_treasure(item_type item) {
  disp_item_have(data1.player1.owns(item) ? item : item_type::NONE);
}

void script_item_icon::disp_question() {
  set_active(true);
  mark_break_onoff(false);
  disp_event(sprites_.sprite_data("menu_icon12"));
}

// Touches neither the icon's visibility nor its broken mark, so disp_question sets both
// beforehand.
void script_item_icon::disp_event(const sprite* picture) {
  mark_treasure.set_active(false);
  img_item.picture = picture;
  text_value.set("");
}

// Blinks the number for 8 rounds of 0.16 seconds, 1.28 in all, and ends with it visible.
void script_item_icon::effect_number() {
  seq1 = sequence(self)
             .then([this] { text_obj.set_active(false); })
             .wait(0.08f)
             .then([this] { text_obj.set_active(true); })
             .wait(0.08f)
             .loops(8);
}

// The icon waits out of sight until its sequence begins.
timeline script_item_icon::rise_from(vec3 pos) {
  set_active(true);
  // For a `pos.y` of 100 the icon waits at 2100, drops to 100 in one step and then rises to 180.
  self.position = pos + vec3{0, 2000, 0};
  self.set_scale(1);
  return sequence(self)
      .then([this, pos] { self.position = pos; })
      .append(move_y(self, pos.y + 80, 0.5f).ease(ease::out_back))
      .then([this] { effect1.smoke_ring(self.world_position()); });
}

void script_item_icon::get_animation(vec3 pos, bool) {
  rise_from(pos).then([this] { celebrate(); });
}

void script_item_icon::celebrate() {
  const item_parameter& row = data1.item_p[thisitem];
  if (row.treasure_lv == 0) {
    // 2000 gold earns the jingle, 1999 does not unless the item's row has a rare level.
    const bool is_rare = (thisitem == item_type::GOLD && thisvalue >= gold_worth_a_jingle) || row.rare_level != 0;
    // Sends home the pooled sprites attached directly to this icon.
    effect1.sprite_reset(self);
    sound1.PlaySound(is_rare ? se_name::ITEM_JINGLE : se_name::ITEMGET, 1);
    return;
  }
  effect1.treasure_shine(vec3{0}, self);
  sound1.PlaySound(se_name::TRE_JINGLE, 1);
  // A rank equal to the row's own level counts as a first find, any other as a rise. The player's
  // record must hold the new rank by now: one still at 0 would be announced as a rise.
  if (data1.player1.treasure[thisitem] == row.treasure_lv) {
    effect1.title_treasure_get(self);
  } else {
    effect1.title_treasure_rankup(self);
  }
}

void script_item_icon::recover_treasure(vec3 pos) {
  rise_from(pos).then([this] { sound1.PlaySound(se_name::ITEMGET, 1); });
  // The shine starts at once, outside the sequence, while the sound waits for the icon to arrive.
  effect1.treasure_shine(vec3{0}, self);
}

void script_item_icon::change_in_a_puff() {
  self.set_scale(0.8f);
  // The icon stays at 1.3 afterwards; rise_from sets it back to 1.
  play(scale_to(self, 1.3f, 0.5f).ease(ease::out_elastic));
  effect1.smoke_ring(self.world_position());
}

void script_item_icon::recover_animation() {
  mark_break_onoff(false);
  sound1.PlaySound(se_name::ITEMGET, 1);
  change_in_a_puff();
}

void script_item_icon::spoil_animation() {
  // Only the picture changes; the stored item and the count stay.
  img_item.picture = sprites_.sprite_data(data1.item_p[item_type::FLOWER_SPOIL].img);
  sound1.PlaySound(se_name::SPOIL, 1);
  change_in_a_puff();
}

void script_item_icon::shine(bool on) {
  for (image* layer : eff) {
    // The loops of an earlier shine must end before the layers are reset, or they would go on
    // changing them beside the new ones.
    kill_tweens(*layer);
    layer->set_active(on);
    layer->self.set_scale(0.1f);
    layer->self.rotation = 0;
    layer->tint = colours::white;
  }
  if (!on) return;

  // The four rows drive the first four layers; the fifth is the ring below.
  for (std::size_t i = 0; i < std::size(turning_glows); ++i) {
    const turning_glow& glow = turning_glows[i];
    image& layer = *eff[i];
    layer.tint.a = glow.alpha;
    sequence(layer)
        .append(scale_to(layer, glow.size, 1).ease(ease::out_circ))
        .join(turn_to(layer, glow.turn, glow.turn_seconds).ease(ease::linear).loops(many_loops))
        .insert(glow.fade_start, fade(layer, glow.other_alpha, glow.fade_seconds).loops(many_loops, loop::yoyo));
  }
  image& ring = *eff.back();
  sequence(ring).append(scale_to(ring, 3, 2).ease(ease::out_cubic)).join(fade(ring, 0, 2)).loops(many_loops);
}

}  // namespace orvanta
