// Rumours as the player sees them: announced, on the map, in the area window and in the list.
#include <gmock/gmock.h>

#include "platform/scene/graphic.h"
#include "platform/store/memory_save_store.h"
#include "platform/text/markup.h"
#include "rumours/voice_views.h"
#include "support/rummaging.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Runs a whole game and judges it by the scene tree of stage1. Where the number, area or age of
// rumours matters, hear() writes them straight into the pool instead of waiting for the game to
// produce them.
class rumour_screens : public testing::Test {
 protected:
  // Faults raised anywhere in a test fail it here, even when its own expectations held.
  void TearDown() override { EXPECT_THAT(take_faults(*game), IsEmpty()); }

  data& data1() { return game->data1(); }
  voice_controller& voice1() { return game->played().voice1; }

  // Announced rumours, each with its own words: "噂0", "噂1" and so on.
  void hear(int count, int area, voice_type type = voice_type::BOX, int age = 0) {
    // The counter heard runs on across calls, so ids and words stay unique within a test. The pool
    // must still have a free slot for each rumour, as the result of the search is written to at
    // once.
    for (int i = 0; i < count; ++i, ++heard) {
      *std::ranges::find(voice1().voicepool, voice_type::NONE, &voice_data::type) = {
          .type = type,
          .area = area,
          .img = "chip20",
          .hour = data1().hour_of_game() - age,
          .generate_time = data1().second_of_game() - age * 3600,
          .disp = true,
          .img_source = "chip236",
          .comment = fmt::format("<color=dark_blue>噂{}</color>", heard),
          .id = heard,
          .form = voice_form::TALK};
    }
    // The pool was written directly, so the flag has to tell the game that its rumours changed.
    voice1().flg_voice_renew = true;
  }

  // The views of that kind that are shown for rumours told of the area.
  template <class View>
  std::vector<View*> shown(int area) {
    std::vector<View*> found;
    // The lambda receives itself as an argument so that it can recurse. It goes down only into
    // children that are shown, so a view under a hidden parent is not counted.
    const auto search = [&](const auto& again, const object& node) -> void {
      View* view = node.try_get<View>();
      if (view && view->vcdata1.area == area && view->vcdata1.form == voice_form::TALK) found.push_back(view);
      for (const auto& child : node.children()) {
        if (child->shown()) again(again, *child);
      }
    };
    search(search, game->played().stage1.root());
    return found;
  }

  bool shows_sprite(const component& view, std::string_view part, std::string_view name) {
    // Pictures are compared by address, which works because both sides come from the same loaded
    // sheets.
    return view.self.find<image>(part).picture == game->played().sprites.sprite_data(name);
  }

  void go_to_tab(std::string_view name) {
    ASSERT_TRUE(press_when_ready(*game, name));
    game->step(40);
  }

  // The name must exist on the stage, since the result is dereferenced unchecked.
  object& part(std::string_view name) { return *game->played().stage1.find_object(name); }

  // The map's small marker sits at the lower right of an area.
  std::vector<int> areas_with_small_marker(int below) {
    std::vector<int> areas;
    for (int area = 0; area < below; ++area) {
      // The marker is recognised by its exact position alone, so this offset has to agree with the
      // one the map uses.
      const vec3 corner = area_number2pos(area) + vec3{27, -28, -1};
      const auto& marks = part("map_root").children();
      if (std::ranges::any_of(marks, [&](const auto& mark) { return mark->shown() && mark->position == corner; })) {
        areas.push_back(area);
      }
    }
    return areas;
  }

  // Declared before the game, so it is destroyed after the driver that points to it, and it can
  // outlive one driver to serve the next.
  memory_save_store store;
  std::unique_ptr<driver> game = seasoned_game({.store = &store});
  int heard = 0;
};

TEST_F(rumour_screens, a_radar_find_is_announced_shown_everywhere_and_survives_a_restart) {
  data1().player1.item_have[item_type::SRADAR_ITEM] = 1;
  ASSERT_TRUE(reach_map(*game));
  go_to_tab("btn_itembox");
  ASSERT_TRUE(use_from_box(*game, item_type::SRADAR_ITEM));
  ASSERT_TRUE(press_when_ready(*game, "btn_close"));
  ASSERT_EQ(data1().player1.radar_running, item_type::SRADAR_ITEM);
  const auto find = [&] { return std::ranges::find(voice1().voicepool, voice_form::TALK, &voice_data::form); };
  // A result enters the pool before it is announced, so both its presence and disp are awaited.
  ASSERT_TRUE(game->step_until([&] { return find() != voice1().voicepool.end() && find()->disp; }));
  const int area = find()->area;
  // The banner and the list set the area apart as a label; only a teller says "エリア…に".
  const std::string headline = area_label(area) + std::string(no_break_space);
  game->step(30);
  EXPECT_TRUE(game->shows_text(headline));
  // By now the banner has gone, and the same rumour has become a bubble on the map.
  game->step(150);
  EXPECT_THAT(shown<script_voice_type3>(area), IsEmpty());
  EXPECT_THAT(shown<script_voice>(area), SizeIs(1));

  // Focus is taken away first, so that the game can put its state into the store before another
  // driver reads it.
  game->set_focus(false);
  // The old driver is destroyed only after the new one is built, so its clock can still be read
  // here. Going on from the same time keeps the rumour from ageing over the restart.
  game = std::make_unique<driver>(driver_options{.time = game->clock.now(), .store = &store});
  ASSERT_TRUE(reach_map(*game));
  EXPECT_THAT(shown<script_voice>(area), SizeIs(1));
  ASSERT_TRUE(open_area_window(*game, area));
  EXPECT_THAT(shown<script_voice_type2>(area), SizeIs(1));
  ASSERT_TRUE(game->press("btn_close"));
  go_to_tab("btn_voice");
  EXPECT_TRUE(game->shows_text(headline));
}

TEST_F(rumour_screens, many_finds_make_one_notice_and_pop_onto_the_map) {
  ASSERT_TRUE(reach_map(*game));
  hear(3, 0);
  // hear() marks its rumours as announced. Clearing disp for the TALK ones makes all three wait at
  // once, which gives a single notice with their number; other entries keep their state.
  for (voice_data& v : voice1().voicepool) v.disp &= v.form != voice_form::TALK;
  ASSERT_TRUE(game->step_until([&] { return game->shows_text("3個の発見がありました"); }, 200));
  EXPECT_THAT(shown<script_voice>(0), IsEmpty());
  game->step(90);
  EXPECT_THAT(shown<script_voice>(0), SizeIs(3));
}

TEST_F(rumour_screens, an_area_shows_three_bubbles_and_twelve_cards_at_most) {
  ASSERT_TRUE(reach_map(*game));
  const int crowded = data1().player1.area;
  hear(13, crowded);
  hear(3, crowded + 1);
  game->step();
  ASSERT_THAT(shown<script_voice>(crowded), SizeIs(3));
  ASSERT_THAT(shown<script_voice>(crowded + 1), SizeIs(3));
  // The third bubble tells the two cases apart: its frame differs when thirteen rumours crowd the
  // area and when there are exactly three.
  EXPECT_TRUE(shows_sprite(*shown<script_voice>(crowded)[2], "sp_waku", "menu_icon31"));
  EXPECT_TRUE(shows_sprite(*shown<script_voice>(crowded + 1)[2], "sp_waku", "menu_icon09"));

  ASSERT_TRUE(open_area_window(*game, crowded));
  EXPECT_THAT(shown<script_voice_type2>(crowded), SizeIs(12));
  // The words count from 0, so 噂11 belongs to the twelfth of the thirteen rumours.
  EXPECT_TRUE(game->shows_text("噂11"));
  // The colour tags must be taken as markup and not drawn as text.
  EXPECT_FALSE(game->shows_text("color"));
  EXPECT_EQ(part("canvas_info2").own_sorting()->order, 3) << "without a record the rumours come first";
}

TEST_F(rumour_screens, an_animal_shows_its_looks_only_once_surveyed) {
  ASSERT_TRUE(reach_map(*game));
  hear(1, 0, voice_type::ANIMAL);
  game->step();
  EXPECT_TRUE(shows_sprite(*shown<script_voice>(0).at(0), "img_icon", "chip154"));
  // hear() leaves animal_num at 0, so entry 0 is the one that reveals this rumour's own img,
  // chip20, in place of chip154.
  data1().player1.animal[0] = 1;
  go_to_tab("btn_voice");
  EXPECT_TRUE(shows_sprite(*shown<script_voice_type4>(0).at(0), "img_icon", "chip20"));
}

TEST_F(rumour_screens, the_filters_and_folds_of_the_list_hold_on_the_map_too) {
  ASSERT_TRUE(reach_map(*game));
  go_to_tab("btn_voice");
  EXPECT_FALSE(game->can_press("btn_hour0") || game->can_press("btn_filter_box"));
  hear(1, 0, voice_type::BOX);
  hear(1, 1, voice_type::MEMO);
  hear(1, 2, voice_type::HUMAN, 2);
  hear(1, 3, voice_type::HUMAN, 6);
  game->step(30);
  // The pointer argument only carries the view type into the lambda. Both constants below are null
  // and are never dereferenced.
  const auto areas_with = [&]<class View>(View*) {
    std::vector<int> areas;
    for (int area = 0; area < 4; ++area) {
      if (!shown<View>(area).empty()) areas.push_back(area);
    }
    return areas;
  };
  constexpr script_voice_type4* rows = nullptr;
  constexpr script_voice* bubbles = nullptr;
  // The six-hour-old rumour of area 3 has no row, though it does get a bubble on the map below.
  EXPECT_EQ(areas_with(rows), (std::vector{0, 1, 2}));

  ASSERT_TRUE(game->press("btn_filter_box"));
  ASSERT_TRUE(game->press("btn_hour2"));
  // The filter removes the BOX of area 0 and the fold hides the two-hour-old rumour of area 2,
  // which leaves the MEMO of area 1.
  EXPECT_EQ(areas_with(rows), (std::vector{1}));
  go_to_tab("btn_map");
  EXPECT_EQ(areas_with(bubbles), (std::vector{1, 3}));
  EXPECT_EQ(areas_with_small_marker(4), (std::vector{0, 2})) << "where all that is heard is filtered out";
}

TEST_F(rumour_screens, the_list_shows_fifty_rows_and_a_drag_scrolls_without_folding) {
  ASSERT_TRUE(reach_map(*game));
  hear(60, 0);
  hear(5, 1, voice_type::BOX, 1);
  go_to_tab("btn_voice");
  EXPECT_THAT(shown<script_voice_type4>(0), SizeIs(50));
  // The header counts all 60 rumours although only 50 get a row.
  EXPECT_TRUE(game->shows_text("60"));
  const float background_end = part("btn_hour0").parent()->find("back3").world_position().y;
  EXPECT_GT(background_end, part("btn_hour1").world_position().y);

  // The drag starts on the header itself, the place where a plain press would fold the group.
  const vec2 header{part("btn_hour0").world_position()};
  game->drag(header, header + vec2{0, 60}, 6);
  game->step(60);
  // The list glides on after release, so it ends up further than the 60 units of the drag.
  EXPECT_GT(part("btn_hour0").world_position().y, header.y + 60);
  EXPECT_TRUE(data1().player1.voice_filter_time[0]);
  // A long drag the other way must stop at the top of the list, with the header back where it
  // began.
  game->drag({0, 200}, {0, -200}, 20);
  game->step(120);
  EXPECT_NEAR(part("btn_hour0").world_position().y, header.y, 1);
}

}  // namespace
}  // namespace orvanta
