/*
 * Draws small scenes into an offscreen window, saves each picture as a PNG, loads it again and
 * compares single pixels with expected colours. Tests add a scene, adjust it if needed, take the
 * picture and then read pixels in scene coordinates. One test stops earlier and counts the batches
 * in the draw list, without making a picture.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/device/window.h"
#include "support/test_stage.h"

namespace orvanta {
namespace {

// Draws a scene with no display and reads the picture back.
struct render_test : testing::Test, test_stage {
  void take_picture() {
    // One window serves every picture and lives until the process ends: closing it would unload the GL
    // driver, whose own allocations the leak checker then cannot trace.
    static window& screen = *new window("test", {640, 1136}, window::kind::offscreen);
    const std::string file = folder.path() + "/shot.png";
    // ASSERT_TRUE returns from the function on failure, which is why this one returns void.
    ASSERT_TRUE(renderer(fonts).save_picture(world, screen.game_area(), file));
    picture.reset(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture);
  }

  std::vector<int> rgb_at(int x, int y) const {
    // Scene coordinates start in the middle with y upwards, pixels at the top left with y
    // downwards. In the 640 by 1136 picture (-272, 400) is column 48, row 168. Rows are pitch
    // bytes apart and pixels four, so x must stay within -320 to 319 and y within -567 to 568.
    const auto* pixel = static_cast<const Uint8*>(picture->pixels) + (568 - y) * picture->pitch + (x + 320) * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }

  temp_folder folder;
  // The deleter lets reset free the previous picture when a new one is taken.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture{nullptr, SDL_FreeSurface};
};

auto is_about(int r, int g, int b) {
  // Allows 3 steps either way, since blending and scaling round.
  const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3)); };
  return testing::ElementsAre(near(r), near(g), near(b));
}

TEST_F(render_test, tints_materials_masks_and_glyphs_reach_the_screen) {
  object& scene = add_scene(R"(<object>
      <fill size="screen screen" colour="#000080"/>
      <image name="tinted" sprite="round_white" at="-200 400" size="160 80" colour="#FF8000"/>
      <image name="grey" sprite="button_red" at="0 400" size="160 80"/>
      <image name="flash" sprite="button_red" at="200 400" size="160 80"/>
      <object alpha="0.5"><fill at="0 250" size="80 80"/></object>
      <object size="200 200" mask="ellipse"><fill size="400 200" colour="#00FF00"/></object>
      <object name="hole" at="0 -250" size="100 100" mask="hole"/>
      <fill at="0 -250" size="400 100" colour="#FF0000" clip="hole"/>
      <text at="0 -450" size="100" outline="12" outline_colour="#FFFF00"><![CDATA[<color=#00FFFF>■</color>]]></text>
    </object>)");
  scene.find<image>("grey").finish = material::grey;
  scene.find<image>("flash").finish = material::white_flash;
  take_picture();

  const auto backdrop = is_about(0, 0, 128);
  EXPECT_THAT(rgb_at(-272, 400), is_about(255, 128, 0));
  // One unit inside the corner of the sprite's rectangle, which spans x -280 to -120 and y 360 to
  // 440, but outside its rounding.
  EXPECT_THAT(rgb_at(-279, 439), backdrop) << "a stretched sprite keeps its round corner";
  // How bright the grey is depends on the sprite, so only the equality of the three channels is
  // checked.
  const int grey = rgb_at(0, 400)[0];
  EXPECT_THAT(rgb_at(0, 400), is_about(grey, grey, grey));
  EXPECT_THAT(rgb_at(200, 400), is_about(255, 255, 255));
  // Half of white over the backdrop: 255 / 2 is about 128, and (255 + 128) / 2 is about 191.
  EXPECT_THAT(rgb_at(0, 250), is_about(128, 128, 191));
  // The ellipse has a radius of 100. This point is 85 from its centre and the next one 120,
  // although both lie in the mask's square.
  EXPECT_THAT(rgb_at(60, 60), is_about(0, 255, 0));
  EXPECT_THAT(rgb_at(85, 85), backdrop);
  // A hole works the other way round: the red bar is missing inside its square and drawn beside
  // it.
  EXPECT_THAT(rgb_at(0, -250), backdrop);
  EXPECT_THAT(rgb_at(100, -250), is_about(255, 0, 0));
  EXPECT_THAT(rgb_at(0, -450), is_about(0, 255, 255));
  // Near the edge of the glyph lies the outline, which keeps its own colour; the colour tag
  // changes the inside alone.
  EXPECT_THAT(rgb_at(46, -450), is_about(255, 255, 0));
}

TEST_F(render_test, rows_of_sprites_and_text_take_two_batches_and_what_is_out_of_sight_costs_nothing) {
  std::string rows;
  for (int row = 0; row < 50; ++row) {
    rows += "<button style='wood' size='200 80' at='0 " + std::to_string(row * 100) + "'><text>ぼたん</text></button>";
  }
  add_scene("<object>" + rows + "</object>");
  draw_list list(fonts);
  list.build(world, 1);
  // Sprites and texts alternate in the scene, but no text is covered by a later button, so the
  // sprites can be joined into one batch and the glyphs into another.
  ASSERT_EQ(list.batches().size(), 2u);
  // Rows rise by 100 from the middle. Row 6 still reaches down to 560, below the upper edge at
  // 568, so seven rows of three letters can be seen.
  EXPECT_LE(list.batches().back().covered.size(), 7u * 3);
}

TEST_F(render_test, batching_never_lifts_a_covered_thing) {
  add_scene(R"(<object>
      <image sprite="round_white" size="400 400" colour="#FF0000"/>
      <text size="100" colour="#00FF00">■■</text>
      <image sprite="round_white" at="100 0" size="200 200" colour="#0000FF"/>
    </object>)");
  take_picture();
  EXPECT_THAT(rgb_at(-50, 0), is_about(0, 255, 0));
  // Here the blue disc lies over the text. Joining it with the red one, which uses the same
  // sprite, would draw it too early and leave this point green.
  EXPECT_THAT(rgb_at(50, 0), is_about(0, 0, 255));
}

}  // namespace
}  // namespace orvanta
