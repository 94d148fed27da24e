/*
 * Looks up sprites by name through four functions and compares each answer with a table of where
 * that name belongs, then asks a second sprite_sheets object before and after its sheets are
 * loaded. Both tests rely on the presentation_test fixture for the sprites, the assets and the
 * step.
 */
#include "platform/render/sprite.h"
#include "support/presentation_test.h"

namespace orvanta {
namespace {

using sprite_sheets_test = presentation_test;

// Each lookup searches its own sheets only; the general one searches all but the backdrops.
TEST_F(sprite_sheets_test, each_lookup_finds_the_pictures_of_its_own_sheets) {
  const struct {
    const char* name;  // One sprite of each sheet.
    bool general, icon, menu, back;
  } pictures[] = {{"chip06", true, true, false, false},      {"btn_scale1", true, false, true, false},
                  {"ch01", true, false, false, false},       {"e_fairy", true, false, false, false},
                  {"fig_adman1", true, false, false, false}, {"event_back01", false, false, false, true}};
  for (const auto& each : pictures) {
    SCOPED_TRACE(each.name);
    // A null answer and a sprite of another name both count as not found.
    const auto found = [&](const sprite* answer) { return answer && answer->name == each.name; };
    EXPECT_EQ(found(sprites.sprite_data(each.name)), each.general);
    EXPECT_EQ(found(sprites.sprite_data_for_icon(each.name)), each.icon);
    EXPECT_EQ(found(sprites.sprite_data_for_menu(each.name)), each.menu);
    EXPECT_EQ(found(sprites.sprite_data_back(each.name)), each.back);
  }
  EXPECT_EQ(sprites.sprite_data("no_such_picture"), nullptr);
  EXPECT_EQ(sprites.sprite_data(""), nullptr);
}

TEST_F(sprite_sheets_test, nothing_is_found_before_the_sheets_arrive) {
  sprite_sheets waiting{assets};
  EXPECT_EQ(waiting.sprite_data("chip06"), nullptr);
  // load() alone makes nothing available: the same lookup still gives null here and succeeds only
  // after one step().
  waiting.load(world.root());
  EXPECT_EQ(waiting.sprite_data("chip06"), nullptr);
  step();
  EXPECT_NE(waiting.sprite_data("chip06"), nullptr);
}

}  // namespace
}  // namespace orvanta
