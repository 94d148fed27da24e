/*
 * Drives a small world frame by frame and checks the order in which it does things. The scene
 * tests build layouts from inline XML, call step to let frames pass, and compare what was recorded
 * or left in the scene with the expected result. Recorder components append to the fixture's steps
 * list, which take_steps hands over and empties, so each expectation covers the time since the
 * last. The final test needs no world and checks the fixed-step arithmetic by itself.
 */
#include <gmock/gmock.h>

#include "platform/base/fatal_error.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/placement.h"
#include "platform/tween/tween.h"
#include "support/test_stage.h"

namespace orvanta {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class step_recorder : public component {
 public:
  // Creation is noted from the constructor, since the other steps come through overrides. The
  // recorder keeps a reference to the list, so the list must outlive it.
  step_recorder(object& owner, std::vector<std::string>& steps) : component(owner), steps_(steps) { note("create"); }

  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void on_start() override { note("start"); }
  void on_update() override { note("update"); }
  void on_destroy() override { note("destroy"); }

 private:
  void note(const char* step) { steps_.push_back(self.name + ' ' + step); }

  std::vector<std::string>& steps_;
};

struct scene_test : testing::Test, test_stage {
  scene_test() { world.define_component<step_recorder>("recorder", steps); }

  // Empties the list in place, so the recorders' references to it stay good.
  std::vector<std::string> take_steps() { return std::exchange(steps, {}); }

  std::vector<std::string> steps;
};

TEST_F(scene_test, components_take_their_steps_in_order) {
  // The child is created before its parent. Being inactive, b gets no enable, and its start waits
  // until it is first switched on.
  object& scene = add_scene(
      R"(<object name="a" component="recorder"><object name="b" component="recorder" active="false"/></object>)");
  EXPECT_THAT(take_steps(), ElementsAre("b create", "a create", "a enable"));
  step();
  EXPECT_THAT(take_steps(), ElementsAre("a start", "a update"));

  scene.find("b").set_active(true);
  step();
  EXPECT_THAT(take_steps(), ElementsAre("b enable", "b start", "b update", "a update"));

  // The frame that passes while the scene is off leaves no entry. Switching back on enables both
  // again but does not repeat start, which comes once in a component's life.
  scene.set_active(false);
  step();
  scene.set_active(true);
  EXPECT_THAT(take_steps(), ElementsAre("b disable", "a disable", "b enable", "a enable"));

  // Destruction runs from parent to child, the reverse of creation, and disables each component
  // just before destroying it.
  scene.destroy();
  step();
  EXPECT_THAT(take_steps(), ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
}

TEST_F(scene_test, whatever_a_destroyed_object_owns_never_runs) {
  object& scene = add_scene(R"(<object><fill name="part"/></object>)");
  object& part = scene.find("part");
  object& survivor = world.root().add_child("survivor");
  const handle<object> watched = part;
  // Takes any arguments, so the same lambda can serve as a load callback, a tween callback and a
  // delayed call.
  const auto must_not_run = [](auto&&...) { ADD_FAILURE() << "ran after its owner was destroyed"; };
  bool survivor_finished = false;

  // Destroyed by its own callback, with later steps of the same frame still to come.
  sequence(part)
      .append(fade(part, 0, 0.05f))
      .then([&] {
        // Both loads are requested while part is alive, and the scene is destroyed before they can
        // report. The child added afterwards may still record its creation, but must never start.
        assets.load_sheet("zhul_sheet1", part, must_not_run);
        assets.load_clip("se01btn", part, must_not_run);
        scene.destroy();
        part.add_child("late").add<step_recorder>(steps);
      })
      .then(must_not_run);
  after(part, 0.05f, must_not_run);
  // The move belongs to part but sits in the survivor's sequence. It must drop out without its
  // callback, while the sequence goes on to its last step.
  sequence(survivor).append(move_x(part, 100, 0.5f).on_complete(must_not_run)).then([&] { survivor_finished = true; });
  step(40);

  EXPECT_FALSE(watched);
  EXPECT_TRUE(survivor_finished);
  EXPECT_THAT(steps, testing::Not(testing::Contains("late start")));
  EXPECT_THAT(world.scene_names(), IsEmpty());
}

TEST_F(scene_test, removing_a_scene_leaves_its_namesake) {
  object& older = add_scene(R"(<object><object name="controller"/></object>)");
  // Loads the same layout a second time under the same name. While both are there, a lookup by
  // name finds the newer one.
  object& newer = world.add_scene(world.scene_names().front());
  EXPECT_EQ(world.find_object("controller"), &newer.find("controller"));
  older.destroy();
  step();
  EXPECT_THAT(world.scene_names(), ElementsAre("scene1"));
  EXPECT_EQ(world.find_object("controller"), &newer.find("controller"));
}

TEST_F(scene_test, world_positions_pass_through_turned_and_scaled_parents) {
  object& leaf = add_scene(R"(<object at="100 0 2" rotation="90" scale="2"><object name="leaf" at="10 0 1"/></object>)")
                     .find("leaf");
  // The leaf's offset (10, 0) doubles to (20, 0), turns by 90 degrees to (0, 20) and moves by
  // (100, 0) to (100, 20). Depths just add up, 2 + 1 = 3, without the scale.
  EXPECT_LT(magnitude(leaf.world_position() - vec3{100, 20, 0}), 1e-3f);
  EXPECT_EQ(leaf.world_position().z, 3);
  // The way back: (60, 0) less (100, 0) is (-40, 0), turned back it is (0, 40), and halved it is
  // (0, 20).
  leaf.set_world_position({60, 0, 0});
  EXPECT_LT(magnitude(leaf.position - vec3{0, 20, 0}), 1e-3f);
}

TEST_F(scene_test, drawing_goes_by_layer_then_order_then_depth_then_tree) {
  // The layer outranks the order, so field comes first despite its 99. Among equal orders the
  // greater depth is drawn earlier, which puts far before parent, yet child follows its parent in
  // spite of its own depth of 9.
  add_scene(R"(<object layer="UI_MAIN">
      <fill name="above" order="1"/>
      <fill name="parent"><fill name="child" at="0 0 9"/></fill>
      <fill name="far" order="0" at="0 0 5"/>
      <fill name="field" layer="MODE_LOOK" order="99"/>
      <fill name="hidden" active="false"/>
    </object>)");
  std::vector<placement> places;
  arrange(world.root(), places);
  std::vector<std::string> names;
  for (const placement& each : places) names.push_back(each.target->name);
  EXPECT_THAT(names, ElementsAre("field", "far", "parent", "child", "above"));
}

TEST_F(scene_test, a_faulty_layout_is_named_with_its_cause) {
  const std::pair<const char*, const char*> cases[] = {
      {"<object>", "mismatch"},
      {"<objekt/>", "<objekt>"},
      {R"(<fill color="#FFF"/>)", "\"color\""},
      {R"(<fill at="1 two"/>)", "1 two"},
      {R"(<fill colour="#12"/>)", "#12"},
      {R"(<text style="shiny"/>)", "shiny"},
      {R"(<object component="nobody"/>)", "nobody"},
      {R"(<slider range="0 9"/>)", "\"fill\""},
  };
  for (const auto& [xml, cause] : cases) {
    const std::string source = xml;
    // The message must name both the layout and the cause, so that a mistake can be found from the
    // text alone.
    EXPECT_THAT([&] { add_scene(source); },
                ThrowsMessage<fatal_error>(AllOf(HasSubstr("scenes/scene"), HasSubstr(cause))));
  }
}

TEST_F(scene_test, loads_report_next_frame_and_note_what_is_missing) {
  std::vector<bool> found;
  // The pointer turns into a bool as it is stored: true for a picture, false for the null that
  // reports a missing one.
  assets.load_picture("field0", world.root(), [&](const sprite* picture) { found.push_back(picture); });
  assets.load_picture("field999", world.root(), [&](const sprite* picture) { found.push_back(picture); });
  EXPECT_THAT(found, IsEmpty());
  step();
  EXPECT_THAT(found, ElementsAre(true, false));
  EXPECT_THAT(assets.take_missing(), ElementsAre("field999"));
}

TEST_F(scene_test, only_unreferenced_clips_are_released) {
  std::shared_ptr<audio_clip> held;
  std::weak_ptr<audio_clip> dropped;
  assets.load_clip("se01btn", world.root(), [&](auto clip) { held = clip; });
  assets.load_clip("se02btn", world.root(), [&](auto clip) { dropped = clip; });
  step();
  // Still alive although the test holds just a weak pointer, so the assets keep a reference of
  // their own until release_unreferenced.
  ASSERT_FALSE(dropped.expired());
  assets.release_unreferenced();
  EXPECT_TRUE(dropped.expired());
  // One reference is held here and the other by the assets, which kept the clip because it was in
  // use.
  EXPECT_EQ(held.use_count(), 2);
}

TEST(fixed_steps, every_frame_gets_its_step_and_a_backlog_is_worked_off_in_twos) {
  float backlog = 0;
  // Adding a frame and taking a step 100000 times must not let rounding gather into a skipped or
  // doubled step.
  for (int frame = 0; frame < 100000; ++frame) ASSERT_EQ(take_fixed_steps(backlog), 1);
  // Four frames arrive at once and each later call adds one more, so 4 + 1 + 1 + 1 = 7 frames are
  // worked off as 2 + 2 + 2 + 1.
  EXPECT_EQ(take_fixed_steps(backlog, 4 * frame_seconds), 2);
  EXPECT_EQ(take_fixed_steps(backlog), 2);
  EXPECT_EQ(take_fixed_steps(backlog), 2);
  EXPECT_EQ(take_fixed_steps(backlog), 1);
}

}  // namespace
}  // namespace orvanta
