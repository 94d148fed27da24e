/*
 * Checks the small panels that count and glow on the screen: how fast shown numbers close in on
 * their targets, and how gauge, counters and shine follow the player's data. The rolling functions
 * are tested on bare numbers. The panels run in a launched game, where a test changes the player's
 * data or calls the panel, steps frames and looks at pictures, tints and positions.
 */
#include "flow/bare_screens.h"
#include "menus/panels/counters.h"
#include "menus/panels/panel_good.h"
#include "menus/panels/panel_hp.h"
#include "menus/panels/rolling.h"
#include "platform/scene/graphic.h"

namespace orvanta {
namespace {

using panels = bare_screens;

TEST(rolling, numbers_close_in_big_steps_and_never_overshoot) {
  EXPECT_EQ(roll_counter(0, 5000), 611);
  // The step depends on the distance and not on the direction: 611 on the way up, and 5000 - 611 =
  // 4389 on the way down.
  EXPECT_EQ(roll_counter(5000, 0), 4389);
  EXPECT_EQ(roll_counter(0, 20), 1);
  // One more than 20 to go lets the step jump from 1 to 11. Health changes over earlier, between
  // 13 and 14.
  EXPECT_EQ(roll_counter(0, 21), 11);
  EXPECT_EQ(roll_health(0, 13), 1);
  EXPECT_EQ(roll_health(0, 14), 11);
  EXPECT_EQ(roll_health(200, 100), 139);
  for (int target = 0; target < 1500; ++target) {
    ASSERT_LE(roll_counter(0, target), target);
    ASSERT_GE(roll_health(target, 0), 0);
  }
}

TEST_F(panels, a_counter_drops_in_wherever_it_hangs_and_starts_afresh_at_each_activation) {
  launch_to_map();
  object& dialog = main1().canvas1.add_child("dialog");
  dialog.position = {30, -600, 0};
  auto& held = data1().player1.item_have;
  held[item_type::GOLD] = 0;
  auto& gold = dialog.instantiate("prefab/pf_panel_gold").get<panel_gold>();
  // Raised after the panel was made with a gold of 0, so it has to roll: two frames of 611 give
  // the 1222 below.
  held[item_type::GOLD] = 5000;
  game->step(2);
  EXPECT_EQ(gold.disp_value, 1222);
  game->step(90);
  EXPECT_TRUE(game->shows_text("5000"));
  EXPECT_EQ(gold.self.world_position(), (vec3{212, 516, 0}));

  auto& counter = dialog.instantiate("prefab/pf_panel_item").get<panel_item>();
  counter.set_active(false);
  counter.item1 = item_type::NUTS1;
  held[item_type::NUTS1] = 42;
  // Activation reads the item and its number afresh, so 42 stands there at once, without rolling
  // up to it.
  counter.set_active(true);
  EXPECT_EQ(counter.disp_value, 42);
  EXPECT_EQ(counter.self.find<image>("img_item").picture->name, data1().item_p[item_type::NUTS1].img);
}

TEST_F(panels, the_health_gauge_eases_changes_colour_and_shows_recovery_outside_battles) {
  launch_to_map();
  panel_hp& gauge = main1().panel_hp;
  const image& bar = gauge.self.find<image>("img_bar");
  const image& heart = gauge.self.find<image>("img_heart");
  const object& ring = gauge.self.find("effect1");
  player_status& player = data1().player1;
  EXPECT_EQ(bar.tint, data1().color(color_name::HP_GREEN));
  EXPECT_FALSE(heart.self.active());

  player.health = 10;
  player.remain_sec = player.heal_interval() * 0.35f;
  game->step();
  // After one frame the bar stands 128 * 0.09 = 11.52 left of zero. The later checks catch it on
  // its way through yellow to red.
  EXPECT_NEAR(bar.self.position.x, 128 * -0.09f, 0.01);
  game->step(10);
  EXPECT_EQ(bar.tint, data1().color(color_name::HP_YELLOW));
  game->step(60);
  EXPECT_EQ(bar.tint, data1().color(color_name::HP_RED));
  EXPECT_EQ(gauge.hp_tmp, 10);
  EXPECT_EQ(heart.picture->name, "heart3");
  EXPECT_FALSE(ring.active());

  player.remain_sec = player.heal_interval() * 0.99f;
  data1().flg_hp_shake = true;
  game->step(5);
  EXPECT_TRUE(ring.active() && heart.self.active());
  EXPECT_NE(gauge.self.jolt, vec2{0});
  data1().battle_on_going = true;
  game->step();
  EXPECT_FALSE(ring.active() || heart.self.active());
}

TEST_F(panels, the_good_things_counter_shines_once_per_find_and_without_end_for_the_last) {
  launch_to_map();
  auto& panel = main1().canvas1.instantiate("prefab/pf_panel_good").get<panel_good>();
  const object& shine = panel.self.find("eff");
  // Asking costs a frame, since the shine is compared before and after a step.
  const auto is_moving = [&] {
    const float before = shine.position.x;
    game->step();
    return shine.position.x != before;
  };
  panel.effect_start(2);
  EXPECT_TRUE(is_moving());
  game->step(240);
  // The same number a second time is no new find, so the shine stays still.
  panel.effect_start(2);
  EXPECT_FALSE(is_moving());

  panel.effect_start(1);
  game->step(630);
  EXPECT_TRUE(is_moving() && shine.shown());
  panel.mask_off();
  EXPECT_FALSE(is_moving() || shine.shown());
}

}  // namespace
}  // namespace orvanta
