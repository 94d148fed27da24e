#include "platform/audio/audio_device.h"
#include "platform/text/text.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "support/presentation_test.h"

namespace orvanta {
namespace {

constexpr item_type treasure = item_type::ANCIENT_BOOK;

struct item_icon_test : presentation_test {
  script_item_icon& make_icon() {
    data1.item_p[treasure].treasure_lv = 2;
    world.define_component<script_item_icon>("script_item_icon", data1, sprites, effect1, sound1);
    return world.instantiate("prefab/pf_item_icon").get<script_item_icon>();
  }

  bool shows(std::string_view part) { return icon.self.find(part).shown(); }
  bool wears(std::string_view sprite_name) {
    return std::ranges::any_of(icon.self.children(), [&](const auto& child) {
      const image* picture = child->template try_get<image>();
      return picture && picture->picture && picture->picture->name == sprite_name;
    });
  }

  std::unique_ptr<audio_device> device = open_silent_audio_device();
  effect_controller effect1{world.root().add_child("effects"), data1, sprites};
  sound_controller sound1{world.root().add_child("sound"), *device, data1};
  script_item_icon& icon = make_icon();
};

TEST_F(item_icon_test, only_an_owned_treasure_has_a_rank_and_only_a_spent_one_is_broken) {
  data1.player1.treasure[treasure] = 4;
  icon.disp_treasure(treasure);
  EXPECT_TRUE(shows("mark_treasure") && shows("mark_break"));
  EXPECT_EQ(icon.self.find<text>("text_rank").markup(), "宝A");

  icon.disp_item(item_type::NUTS1, 12);
  EXPECT_FALSE(shows("mark_treasure") || shows("mark_break"));
  EXPECT_EQ(icon.text_value.markup(), "12");

  data1.player1.treasure[treasure] = 0;
  icon.disp_item(treasure, 1);
  EXPECT_FALSE(shows("mark_treasure"));
  icon.disp_treasure(treasure);
  EXPECT_FALSE(icon.self.active());
}

TEST_F(item_icon_test, a_treasure_is_announced_as_found_or_as_ranked_up) {
  for (const auto& [level, banner] : {std::pair{2, "treasure_get"}, std::pair{3, "treasure_up"}}) {
    effect1.reset_all();
    data1.player1.treasure[treasure] = level;
    icon.disp_item(treasure, 1);
    icon.get_animation({0, 60, 0});
    step(30);
    EXPECT_EQ(icon.self.position.y, 140);
    EXPECT_TRUE(wears(banner));
  }
}

}  // namespace
}  // namespace orvanta
