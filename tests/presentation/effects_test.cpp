/*
 * Checks that visual effects borrow objects from the controller's two pools, sprites and numbers,
 * and give them back. An active pool object counts as claimed, so claimed shows right after a
 * start how many an effect took, and counting steps until it returns to zero shows how long it
 * kept them. Other tests reuse slots after a reset or after the borrowing parent was destroyed,
 * and read back the digits of a number.
 */
#include <algorithm>

#include "presentation/effect_controller.h"
#include "support/presentation_test.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

struct effects_test : presentation_test {
  long claimed() const {
    return std::ranges::count_if(effect1.eff_sprite, &object::active) +
           std::ranges::count_if(effect1.eff_number, &object::active);
  }

  // The sprites of a number object from left to right.
  std::vector<std::string> drawn(int num, bool sign) {
    // Uses the first number object directly, without claiming it through an effect.
    object& number = *effect1.eff_number[0];
    effect1.set_pf_number(number, num, sign, "UI_MAIN", 0, colours::white, false);
    // Keyed by position, so walking the map gives the parts from left to right whatever their
    // order as children. Two parts at the same x would show as one.
    std::map<float, std::string> by_x;
    for (const auto& part : number.children()) {
      const sprite* picture = part->get<image>().picture;
      // Parts that are switched off or have no picture are digits this number does not need.
      if (part->active() && picture) by_x[part->position.x] = picture->name;
    }
    std::vector<std::string> names;
    for (const auto& [x, name] : by_x) names.push_back(name);
    return names;
  }

  effect_controller effect1{world.root().add_child("effects"), data1, sprites};
  object& holder = world.root().add_child("holder");
};

TEST_F(effects_test, each_passing_effect_gives_its_slots_back_on_time) {
  effect_controller& e = effect1;
  const vec3 at{0};
  // The effects below capture this variable and the position by reference, so both must outlive
  // the table.
  const sprite* figure = sprites.sprite_data("ch01");
  // For each effect, the slots claimed at once on starting and the frames until the last of them
  // is free again. Some take a whole group, such as the 80 of field_shine, and damage takes two
  // for one hit.
  const struct {
    const char* name;
    std::function<void()> start;
    int slots;
    int frames;
  } cases[] = {
      {"field_shine", [&] { e.field_shine(); }, 80, 185},
      {"glass_explode_groupe", [&] { e.glass_explode_groupe(at, 1.5f); }, 9, 180},
      {"glass_explode_groupe2", [&] { e.glass_explode_groupe2(at); }, 4, 90},
      {"smoke_event_finish", [&] { e.smoke_event_finish(at); }, 4, 90},
      {"smoke_ring", [&] { e.smoke_ring(at); }, 4, 48},
      {"leaf_fall", [&] { e.leaf_fall(at, 20, 10, holder); }, 1, 150},
      {"trap_flower", [&] { e.trap_flower(at, 80, 1, 90); }, 1, 60},
      {"break_equipment", [&] { e.break_equipment(at, 30, 1, 0, holder); }, 1, 60},
      {"paper_group", [&] { e.paper_group(); }, 5, 120},
      {"rock_explode_one", [&] { e.rock_explode_one(at, 60, 1, 45, holder); }, 1, 90},
      {"rock_explode_one_black", [&] { e.rock_explode_one_black(at, 60, 1, 45, holder); }, 1, 90},
      {"rock_explode_one_ice", [&] { e.rock_explode_one_ice(at, 60, 1, 45, holder); }, 1, 90},
      {"flower_bomb", [&] { e.flower_bomb(at); }, 1, 60},
      {"cursor_win_open", [&] { e.cursor_win_open(at, holder); }, 1, 30},
      {"discover_light", [&] { e.discover_light(at, holder); }, 1, 90},
      {"shine1", [&] { e.shine1(at, holder); }, 1, 30},
      {"cursor1", [&] { e.cursor1(at, 1, 0, holder, "EFF_FIELD"); }, 1, 1},
      {"light1", [&] { e.light1(at, colours::red, 210); }, 1, 180},
      {"trap_old_arrow", [&] { e.trap_old_arrow(at); }, 1, 12},
      {"magic_fire", [&] { e.magic_fire(at, 1); }, 1, 180},
      {"fire_blue", [&] { e.fire_blue(at, 1, 0); }, 1, 120},
      {"shine_point", [&] { e.shine_point(at, 0.2f, holder); }, 1, 60},
      {"dark_point", [&] { e.dark_point(at, 0, holder); }, 1, 240},
      {"smoke_point", [&] { e.smoke_point(at, 0, holder); }, 1, 360},
      {"number_down", [&] { e.number_down(at, -5, "UI_MAIN", holder); }, 1, 114},
      {"damage", [&] { e.damage(at, 37, 10); }, 2, 78},
      {"hp_plus", [&] { e.hp_plus(at, 120); }, 1, 180},
      {"battle_miss", [&] { e.battle_miss(at); }, 1, 138},
      {"battle_swing", [&] { e.battle_swing(at); }, 1, 120},
      {"battle_line", [&] { e.battle_line(at); }, 1, 24},
      {"battle_blow", [&] { e.battle_blow(at, 1, 0.2f); }, 1, 42},
      {"enemy_flash", [&] { e.enemy_flash(at, figure, 1, holder); }, 1, 60},
      {"enemy_dmg_flash", [&] { e.enemy_dmg_flash(figure, holder); }, 1, 30},
      {"magic_group", [&] { e.magic_group(colours::green); }, 16, 210},
      {"magic_sleep", [&] { e.magic_sleep1(at, 1, colours::green), e.magic_sleep2(at, 1, colours::green); }, 2, 120},
      {"slash_damage", [&] { e.slash_damage(); }, 1, 180},
  };
  for (const auto& each : cases) {
    each.start();
    // Checked before any frame passes, so slots must be claimed in the call itself. The previous
    // case ran until nothing was claimed, so the count belongs to this effect alone.
    EXPECT_EQ(claimed(), each.slots) << each.name;
    int frames = 0;
    // The limit of 1000 turns an effect that never gives its slots back into a failed case, not an
    // endless loop.
    for (; claimed() > 0 && frames < 1000; ++frames) step();
    EXPECT_EQ(frames, each.frames) << each.name;
  }
  // Having run through the whole table, no effect may have asked for an asset that does not exist.
  EXPECT_THAT(assets.take_missing(), testing::IsEmpty());
}

TEST_F(effects_test, a_reset_slot_keeps_nothing_of_its_last_effect) {
  // Two effects that change a slot's look are broken off after seven frames. The new effects then
  // take the first two slots, and any tint, material or switch left over from before would show on
  // them.
  effect1.enemy_dmg_flash(sprites.sprite_data("ch01"), holder);
  effect1.magic_fire(vec3{0}, 0);
  step(7);
  effect1.reset_all();
  effect1.character_bound(holder);
  effect1.character_bound(holder);
  // Ten seconds give a leftover tween or delayed call of the old effects ample time to act. The
  // new ones do not end by themselves, so their slots must still be active.
  step(600);
  for (const int n : {0, 1}) {
    const image& picture = effect1.eff_sprite[n]->get<image>();
    EXPECT_TRUE(picture.self.active() && picture.enabled());
    EXPECT_EQ(picture.picture->name, "ch01");
    EXPECT_EQ(picture.finish, material::plain);
    EXPECT_EQ(picture.tint, colours::white);
  }
}

TEST_F(effects_test, borrowed_objects_come_back_when_their_parent_is_destroyed) {
  object& icon = holder.add_child("icon");
  // One effect borrows from the sprites and one from the numbers, and both hang under the icon, so
  // destroying the holder reaches them through two levels.
  effect1.treasure_shine(vec3{0}, icon);
  effect1.number_down(vec3{0}, -1, "UI_MAIN", icon);
  holder.destroy();
  // Asks for an effect under an icon whose parent has just been destroyed. This must not leave a
  // slot claimed either.
  effect1.map_tombfire(vec3{0}, icon);
  step();
  EXPECT_EQ(claimed(), 0);
  effect1.field_shine();
  step(10);
  // The count must reach EFFECT_MAX again, so a sprite lost together with the icon would leave it
  // short.
  EXPECT_EQ(claimed(), effect_controller::EFFECT_MAX);
}

TEST_F(effects_test, numbers_show_their_own_digits_up_to_999) {
  // Leading zeros are dropped, but the closing zero of 120 stays.
  EXPECT_THAT(drawn(120, true), ElementsAre("num_plus", "num1", "num2", "num0"));
  // Anything above 999 is shown as 999.
  EXPECT_THAT(drawn(1234, false), ElementsAre("num9", "num9", "num9"));
  EXPECT_THAT(drawn(-50, true), ElementsAre("num_minus", "num5", "num0"));
  // Zero has no sign even when one is asked for.
  EXPECT_THAT(drawn(0, true), ElementsAre("num0"));
}

}  // namespace
}  // namespace orvanta
