// The text overlay, and the small pieces that other screens place.
#include <algorithm>

#include "flow/bare_screens.h"
#include "presentation/effect_controller.h"
#include "script/widgets/script_btn_treasure.h"
#include "script/widgets/script_notification.h"
#include "script/widgets/script_panel_hint.h"

namespace orvanta {
namespace {

// Opens the overlay through data1() and knows it by its scene. The game is set by a member
// initialiser, so it exists before the constructor body brings it to the map.
struct text_overlay : testing::Test {
  text_overlay() { reach_map(*game); }

  void open(window_type kind, std::string text1, std::string text2 = {}) {
    game->data1().set_submode_text(kind, std::move(text1), std::move(text2));
    game->step_until([this] { return is_open(); });
  }
  bool is_open() const { return game->has_scene("sub_textinfo"); }
  // Gives the overlay 60 frames to go and tells whether it did; a false result also means that
  // those frames have passed.
  bool closes() {
    return game->step_until([this] { return !is_open(); }, 60);
  }
  void tap_after(int frames) {
    game->step(frames);
    game->tap({0, 0});
  }

  std::unique_ptr<driver> game = seasoned_game();
};

TEST_F(text_overlay, a_banner_spells_its_name_and_closes_only_once_it_may) {
  for (const window_type kind : {window_type::LOOK_OPENING, window_type::TANSAKU_COMPLETE}) {
    open(kind, "あいうえおかきくけこさ", "そえがき");
    // This tap comes too early and is not remembered: the overlay is still open 60 frames later,
    // and it takes a further tap to close it. The name has eleven letters for ten places, so the
    // tenth is the one looked for.
    tap_after(60);
    EXPECT_FALSE(closes());
    EXPECT_TRUE(game->shows_text("こ"));
    EXPECT_TRUE(game->shows_text("そえがき"));
    tap_after(0);
    EXPECT_TRUE(closes());
  }
}

// The banner's ten places stand from the left: a name of three to ten letters is moved towards the middle and
// enlarged, and the completion banner moves only its own six-letter word. Other lengths keep the laid-out row.
TEST_F(text_overlay, a_banner_centres_the_names_it_has_room_for) {
  const std::string letters = "あいうえおかきくけこさし";
  // Counts in letters of three bytes, so name_of(3) is the first nine bytes of the string.
  const auto name_of = [&](int length) { return letters.substr(0, length * std::string_view("あ").size()); };
  struct {
    std::string name;
    // For three to ten letters the shift is 30 for each place left empty: 3 letters leave 7 and
    // give 210, 8 leave 2 and give 60. The scale is 1.25 up to eight letters and 1.1 for nine and
    // ten.
    vec3 opening_at;
    float opening_scale;
    vec3 completion_at;
    float completion_scale;
  } const cases[] = {
      {name_of(1), {0, 0, 0}, 1, {0, 0, 0}, 1},
      {name_of(2), {0, 0, 0}, 1, {0, 0, 0}, 1},
      {name_of(3), {210, 0, 0}, 1.25f, {0, 0, 0}, 1},
      {name_of(6), {120, 0, 0}, 1.25f, {120, 0, 0}, 1.25f},
      {name_of(8), {60, 0, 0}, 1.25f, {0, 0, 0}, 1},
      {name_of(9), {30, 0, 0}, 1.1f, {0, 0, 0}, 1},
      {name_of(10), {0, 0, 0}, 1.1f, {0, 0, 0}, 1},
      {name_of(11), {0, 0, 0}, 1, {0, 0, 0}, 1},
      {name_of(12), {0, 0, 0}, 1, {0, 0, 0}, 1},
      // The tags are not letters.
      {"<color=#FFE080>" + name_of(8) + "</color>", {60, 0, 0}, 1.25f, {0, 0, 0}, 1},
  };
  for (const auto& each : cases) {
    for (const window_type kind : {window_type::LOOK_OPENING, window_type::LOOK_OPENING_WITH_MESSAGE,
                                   window_type::LOOK_OPENING_WINDCAVE, window_type::TANSAKU_COMPLETE}) {
      open(kind, each.name);
      const object& root = game->played().stage1.find_object("win_king")->find("root");
      const bool completion = kind == window_type::TANSAKU_COMPLETE;
      EXPECT_EQ(root.position, completion ? each.completion_at : each.opening_at)
          << each.name << " " << enum_name(kind);
      EXPECT_EQ(root.scale, vec2(completion ? each.completion_scale : each.opening_scale))
          << each.name << " " << enum_name(kind);
      // Closes the overlay without a tap. It must be gone before the next turn, as open could take
      // the old scene for the new one and return too soon.
      game->data1().sub_next = submode::OFF;
      ASSERT_TRUE(closes());
    }
  }
}

TEST_F(text_overlay, a_script_closes_it_by_ending) {
  game->data1().messege_end = true;
  open(window_type::LOOK_OPENING_WITH_MESSAGE, "神殿");
  game->step(200);
  EXPECT_TRUE(game->shows_text("この場所はおぼえたぞ"));
  tap_after(0);
  EXPECT_FALSE(closes());
  // The first tap leaves the overlay open even though the script was marked as ended beforehand;
  // the second, later one closes it.
  tap_after(60);
  EXPECT_TRUE(closes());

  open(window_type::MESSAGE, "あ[END]");
  tap_after(90);
  EXPECT_TRUE(closes());
  EXPECT_FALSE(game->data1().messege_end);
}

// The king speaks over the area he opens; the sparkles on its blocks are the area's.
TEST_F(text_overlay, passing_its_words_leaves_the_marks_of_the_screen_below) {
  for (const auto& [kind, text] :
       {std::pair{window_type::LOOK_OPENING_WINDCAVE, ""}, {window_type::MESSAGE, "あ[ENTER]"}}) {
    // A new game for each kind, so that effects from the first do not count for the second.
    game = seasoned_game();
    reach_map(*game);
    effect_controller& effects = game->played().effect1;
    object& block = game->played().stage1.root().add_child("block");
    effects.map_shine_point(vec3{0}, block);
    open(kind, text);
    for (int tap = 0; tap < 4 && is_open(); ++tap) tap_after(90);
    EXPECT_TRUE(closes()) << enum_name(kind);
    EXPECT_TRUE(std::ranges::any_of(effects.eff_sprite, [&](const object* each) { return each->parent() == &block; }))
        << enum_name(kind);
  }
}

struct script_widgets : bare_screens {
  script_widgets() { launch_to_map(); }

  template <class T>
  T& make(std::string_view path) {
    object& made = game->played().stage1.instantiate(path);
    made.set_sorting("UI_SUBWIN", 0);
    return made.get<T>();
  }
  // A hidden part gives an empty name, so a test that expects a picture also checks that it is
  // visible.
  static std::string picture(component& widget, std::string_view part) {
    const image& shown = widget.self.find<image>(part);
    return shown.self.active() ? shown.picture->name : "";
  }
};

TEST_F(script_widgets, a_hint_row_shows_its_marks_and_opens_on_a_tap_but_not_a_drag) {
  auto& row = make<script_panel_hint>("prefab/pf_hint");
  const item_type treasure = data1().hint_p[30].item;
  // A reference into the table, so the counts checked below are what the tap has written: 1 for a
  // new hint, 2 once opened.
  int& held = data1().player1.hint_have[30] = 1;
  row.disp(30);
  EXPECT_EQ(picture(row, "img_new"), "mark_new");
  data1().player1.treasure[treasure] = 1;
  row.disp(30);
  EXPECT_EQ(picture(row, "img_new"), "mark_get");

  // A drag over 9 units is not a tap, one over 7.9 still is, so the limit lies between.
  game->drag({0, -5}, {0, 4}, 6);
  EXPECT_EQ(held, 1);
  game->drag({0, -4}, {0, 3.9f}, 6);
  EXPECT_EQ(held, 2);
  EXPECT_EQ(data1().current_hint, 30);
  EXPECT_EQ(data1().sub_next, submode::HINT_VIEW);
}

TEST_F(script_widgets, a_treasure_button_hides_the_picture_until_it_is_owned) {
  auto& shown = make<script_btn_treasure>("prefab/pf_btn_treasure");
  shown.setting(item_type::GUNBAI);
  EXPECT_EQ(picture(shown, "img_item"), "question");
  data1().player1.treasure[item_type::GUNBAI] = 1;
  shown.setting(item_type::GUNBAI);
  EXPECT_EQ(picture(shown, "img_item"), data1().item_p[item_type::GUNBAI].img);
}

TEST_F(script_widgets, a_notice_lasts_two_seconds) {
  // A handle turns false when its object is gone, where a reference would be left dangling. At 60
  // frames a second the 120th ends the notice.
  const handle<script_notification> notice = make<script_notification>("prefab/pf_notification");
  notice->messarge = "おしらせ";
  notice->disp_start();
  game->step(119);
  EXPECT_TRUE(notice);
  game->step();
  EXPECT_FALSE(notice);
}

}  // namespace
}  // namespace orvanta
