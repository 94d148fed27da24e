/*
 * Shows items and treasures on one icon and checks its marks, texts, banners, sounds and smoke.
 * The icon is a prefab whose component works with the game data, the sprites, the effects and the
 * sound controller, so the fixture builds those first. Sounds are observed by their keys as the
 * loopback device starts them. Levels and counts are written straight into the player's data or
 * passed to the icon, and the animations are followed by stepping frames.
 */
#include "platform/audio/audio_device.h"
#include "platform/text/text.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "support/presentation_test.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

constexpr item_type treasure = item_type::ANCIENT_BOOK;

struct item_icon_test : presentation_test {
  // Loads the item parameters and defines the component before instantiating the prefab that uses
  // it. It hands on effect1 and sound1, so it may run only after both are constructed.
  script_item_icon& make_icon() {
    data1.load_item_parameter();
    world.define_component<script_item_icon>("script_item_icon", data1, sprites, effect1, sound1);
    return world.instantiate("prefab/pf_item_icon").get<script_item_icon>();
  }

  bool shows(std::string_view part) { return icon.self.find(part).shown(); }
  bool wears(std::string_view sprite_name) {
    // Looks at direct children only and ignores whether they are shown. Children without an image
    // or without a picture are passed over.
    return std::ranges::any_of(icon.self.children(), [&](const auto& child) {
      const image* picture = child->template try_get<image>();
      return picture && picture->picture && picture->picture->name == sprite_name;
    });
  }

  // The keys of the clips started since the last call.
  std::vector<std::string> heard() { return std::exchange(started, {}); }

  // The order of these members matters, because each one uses those above it: the device reports
  // into started, sound1 plays on the device, and icon comes last because make_icon needs the
  // controllers.
  std::vector<std::string> started;
  std::unique_ptr<loopback_audio_device> device = [this] {
    auto loopback = open_loopback_audio_device();
    loopback->observe([this](const std::string& key) { started.push_back(key); });
    return loopback;
  }();
  effect_controller effect1{world.root().add_child("effects"), data1, sprites};
  sound_controller sound1{world.root().add_child("sound"), *device, data1};
  script_item_icon& icon = make_icon();
};

TEST_F(item_icon_test, only_an_owned_treasure_has_a_rank_and_only_a_spent_one_is_broken) {
  data1.player1.treasure[treasure] = 4;
  icon.disp_treasure(treasure);
  EXPECT_TRUE(shows("mark_treasure") && shows("mark_break"));
  EXPECT_EQ(icon.self.find<text>("text_rank").markup(), "宝A");

  // The same icon is used again, so the marks of the treasure must be cleared and not merely left
  // unset.
  icon.disp_item(item_type::NUTS1, 12);
  EXPECT_FALSE(shows("mark_treasure") || shows("mark_break"));
  EXPECT_EQ(icon.text_value.markup(), "12");

  // Level 0 means the treasure is not owned. As a plain item it is still shown, without the mark,
  // but disp_treasure hides the whole icon.
  data1.player1.treasure[treasure] = 0;
  icon.disp_item(treasure, 1);
  EXPECT_FALSE(shows("mark_treasure"));
  icon.disp_treasure(treasure);
  EXPECT_FALSE(icon.self.active());
}

TEST_F(item_icon_test, a_treasure_is_announced_as_found_or_as_ranked_up) {
  // Level 2 is announced as a find and level 3 as a rise in rank.
  for (const auto& [level, banner] : {std::pair{2, "treasure_get"}, std::pair{3, "treasure_up"}}) {
    effect1.reset_all();
    data1.player1.treasure[treasure] = level;
    icon.disp_item(treasure, 1);
    icon.get_animation({0, 60, 0});
    step(30);
    // The icon starts at height 60 and has risen by 80 after half a second.
    EXPECT_EQ(icon.self.position.y, 140);
    EXPECT_TRUE(wears(banner));
  }
}

TEST_F(item_icon_test, a_find_rings_out_by_its_worth) {
  // Sounds load over several frames, and a step is needed for each round of loads to report.
  while (data1.se_load_complete < sound_controller::SEMAX) {
    sound1.se_data_load();
    step();
  }
  data1.player1.treasure[treasure] = 2;
  // Gold becomes a rare find at 2000, so 1999 and 2000 stand on either side of the limit. For nuts
  // the kind decides: 5000 of the first are ordinary, while a single one of the third is rare.
  const struct {
    item_type item;
    int count;
    const char* sound;
  } finds[] = {{item_type::GOLD, 1999, "se39itemget"},
               {item_type::GOLD, 2000, "morvik_m13_rare_item"},
               {item_type::NUTS1, 5000, "se39itemget"},
               {item_type::NUTS3, 1, "morvik_m13_rare_item"},
               {treasure, 1, "morvik_m11_jingle_gorgeous"}};
  for (const auto& find : finds) {
    effect1.reset_all();
    icon.disp_item(find.item, find.count);
    icon.get_animation({0, 0, 0});
    step(29);
    EXPECT_THAT(heard(), testing::IsEmpty()) << "the sound comes when the icon has risen";
    // The rise takes 30 frames, so there is silence after 29 and the sound has started by 31.
    // Reading heard also empties it for the next find.
    step(2);
    EXPECT_THAT(heard(), ElementsAre(find.sound)) << enum_name(find.item) << " " << find.count;
  }
}

TEST_F(item_icon_test, a_mended_treasure_loses_its_broken_mark_and_a_withered_flower_changes_its_picture) {
  data1.player1.treasure[treasure] = 2;
  // A count of zero is what marks the treasure as broken here.
  icon.disp_item(treasure, 0);
  ASSERT_TRUE(shows("mark_break"));
  icon.recover_animation();
  // The mark goes and the scale drops to 0.8 in the call itself, before any frame. The icon then
  // grows to about 1.3.
  EXPECT_FALSE(shows("mark_break"));
  EXPECT_FLOAT_EQ(icon.self.scale.x, 0.8f);
  step(40);
  EXPECT_NEAR(icon.self.scale.x, 1.3f, 0.02f);

  icon.disp_item(item_type::FLOWERG, 1);
  icon.spoil_animation();
  EXPECT_TRUE(wears("item_flower_spoil"));
  // Mending and withering each release a ring of four sprites. The first ring is 40 frames old and
  // lasts 48, so both are still there.
  EXPECT_EQ(std::ranges::count_if(effect1.eff_sprite, &object::active), 8) << "a ring of smoke each";
}

}  // namespace
}  // namespace orvanta
