// The event screen's backdrop, figures and decorations.
#include <algorithm>

#include "events/event_standard.h"
#include "flow/main/main_controller.h"
#include "presentation/effect_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Compared with camera_width, also a half width: 320 gives a zoom of 1, and 480 one of 1.5.
constexpr float backdrop_half_width = 320;

struct pose_column {
  std::string_view label;
  std::string event_parameter::*picture;
};

// A label is not always the field's name: img_sleep reads img_slp.
constexpr pose_column pose_columns[] = {
    {"img_nml1", &event_parameter::img_nml1}, {"img_nml2", &event_parameter::img_nml2},
    {"img_nml3", &event_parameter::img_nml3}, {"img_nml4", &event_parameter::img_nml4},
    {"img_nml5", &event_parameter::img_nml5}, {"img_btl", &event_parameter::img_btl},
    {"img_sleep", &event_parameter::img_slp}, {"img_aft", &event_parameter::img_aft},
};

// On a phone: where the figures stand, and how far the picture is raised.
struct backdrop_layout {
  std::string_view name;
  vec2 anchor{0};
  float lift = 0;
  bool black_above = false;
};

constexpr backdrop_layout backdrop_layouts[] = {
    {"event_back01"},
    {"event_back02"},
    {"event_back03"},
    {"event_back04", {0, 190}},
    {"event_back05", {0, 100}},
    {"event_back06", {184, 316}, -100},
    {"event_back07", {0, 200}, -120},
    {"event_back08", {0, -20}},
    {"event_back09"},
    {.name = "event_back10", .black_above = true},
    {"event_back11", {0, 140}},
    {"event_back12", {0, 20}},
};

// Indexed by treasure_type, so the order must follow that enum; the empty first entry means no
// badge.
constexpr enum_array<treasure_type, std::string_view> badges = {
    {"", "treasure_type1", "treasure_type2", "treasure_type3", "treasure_type4"}};

constexpr int treehouse_items = 3;

void tint(object& target, colour col, float seconds) {
  // A fade still running would otherwise overwrite the new colour.
  kill_tweens(target);
  if (seconds == 0) {
    target.look()->tint = col;
  } else {
    play(tint_to(target, col, seconds));
  }
}

// Loops without end, so a figure that already sways must have its tweens killed before it gets
// another sway.
tween sway(tween motion) {
  return std::move(motion).ease(ease::in_out_sine).loops(forever, loop::yoyo);
}

}  // namespace

// The view points into the row's own string, so it is valid only as long as the row is.
std::string_view picture_of_pose(const event_parameter& row, std::string_view label) {
  const auto* column = std::ranges::find(pose_columns, label, &pose_column::label);
  return column == std::end(pose_columns) ? std::string_view{} : row.*column->picture;
}

const sprite* event_standard::figure(std::string_view name) const {
  return name.empty() ? nullptr : main1.sprite_data(name);
}

void event_standard::set_back_img() {
  show_backdrop(row().img_ground);
}

void event_standard::show_backdrop(std::string_view name) {
  ev_ground.picture = main1.sprite_data_back(name);
  back_setting_sub(name);
}

void event_standard::back_setting_sub(std::string_view bgname) {
  pf_item.set_active(false);
  show_badge();

  const float zoom = data1.camera_width / backdrop_half_width;
  ev_back.set_scale(zoom);
  ev_back.position = vec3{0};
  const auto* layout = std::ranges::find(backdrop_layouts, bgname, &backdrop_layout::name);
  // A name that is not listed keeps root_pos where it was and leaves the picture centred on the
  // origin.
  if (layout != std::end(backdrop_layouts)) {
    // A tablet enlarges the picture about the height of the anchor, so the figures keep both their spot in the picture
    // and their headroom.
    const vec2 anchor = layout->anchor;
    root_pos.position = {anchor.x * zoom, anchor.y, 0};
    // For event_back06 at zoom 1.5 the figures stand at (276, 316) and the picture at 316 + (-100
    // - 316) * 1.5 = -308. The spot 416 above the picture's centre then lies at -308 + 416 * 1.5 =
    // 316, level with the figures as it is at zoom 1.
    ev_back.position.y = anchor.y + (layout->lift - anchor.y) * zoom;
    upper_col_black |= layout->black_above;
  }
  // Must follow the lookup, since the colour of the upper part depends on upper_col_black.
  back_color_default();
}

void event_standard::show_badge() {
  const std::string_view badge = badges[row().tre_type];
  const bool shown = data1.player1.progress != game_progress::TUTORIAL && !badge.empty();
  treasure_type_img.set_active(shown);
  if (!shown) return;
  treasure_type_img.picture = main1.sprite_data(badge);
  treasure_type_img.self.position = {data1.camera_width - 96, data1.camera_height - data1.margin_height - 52, 0};
}

void event_standard::set_back_color(colour col, float t1) {
  tint(ev_ground, col, t1);
  tint(ev_back, col, t1);
  // With upper_col_black the upper part turns black at once, whatever colour the rest fades to.
  tint(ev_back_upper, upper_col_black ? colours::black : col, upper_col_black ? 0 : t1);
}

void event_standard::back_color_default() {
  set_back_color(data1.color(row().colorback), 1);
}

void event_standard::fadeout_back_img() {
  set_back_color(colours::black, 2);
}

// Swaps the picture alone; position, visibility and any sway go on as they were, unlike with
// npc_disp.
void event_standard::npc_img(object& npc1, std::string_view imgtype1) {
  npc1.get<image>().picture = figure(picture_of_pose(row(), imgtype1));
}

void event_standard::npc_disp(object& npc1, vec3 pos, std::string_view imgtype1) {
  npc_disp(npc1, pos, figure(picture_of_pose(row(), imgtype1)));
}

void event_standard::npc_disp(object& npc1, vec3 pos, const sprite* sp1) {
  npc1.get<image>().picture = sp1;
  npc1.set_active(true);
  npc1.position = pos;
  if (row().npcfloat) npc_float(npc1, pos);
}

void event_standard::npc_float(object& npc1, vec3 pos) {
  // Keeps a second pose from stacking another swing on the first. With pos.y at 0 the figure
  // swings between 30 and 50.
  kill_tweens(npc1);
  npc1.position = pos + vec3{0, 30, 0};
  play(sway(move_y(npc1, pos.y + 50, 1)));
}

object& event_standard::add_picture(std::string_view sprite_name, vec3 pos) {
  object& made = root_pos.instantiate("prefab/pf_img");
  made.get<image>().picture = figure(sprite_name);
  made.position = pos;
  return made;
}

void event_standard::effect_leaf() {
  if (!row().leaf_effect) return;
  for (const float angle : {10, 170, -30, -120}) effect1.leaf_fall({0, row().item_appear_dy, 0}, 20, angle, root_pos);
}

void event_standard::effect_shine(object& parent) {
  for (const int period : {20, 29}) {
    // Here cnt1 counts the screen's frames, not those of a state. One series fires on frames 1,
    // 21, 41 and the other on 1, 30, 59, so they coincide only every 580 frames.
    if (cnt1 % period == 1) effect1.shine1({data1.random.real(-80, 80), data1.random.real(-80, 80), 0}, parent);
  }
}

void event_standard::set_fairies() {
  constexpr std::string_view kinds[] = {"e_fairy", "e_fairy2", "e_fairy3"};
  random_source& random = data1.random;
  // Fills all eight slots of imgs, which the treehouse items also use, so a screen can keep track
  // of one set or the other.
  for (object*& fairy : imgs) {
    const std::string_view kind = kinds[random.range(0, std::size(kinds))];
    const bool mirrored = random.range(0, 2) == 1;
    const vec3 pos{random.real(-220, 220), random.real(0, 200), 1};
    fairy = &add_picture(kind, pos);
    fairy->scale.x = mirrored ? -1 : 1;
    // The differing periods keep the two axes out of step, so a fairy drifts about instead of
    // running along a line.
    play(sway(move_y(*fairy, pos.y + 40, 2)).delay(random.real(0, 1)));
    play(sway(move_x(*fairy, pos.x + 20, 1.3f)).delay(random.real(0, 1)));
    fairy->set_first_sibling();
  }
}

void event_standard::init_treehouse_items() {
  imgs[0] = &add_picture("menu_icon70", {-192, 244, 0});
  imgs[1] = &add_picture("menu_icon70", {192, 244, 0});
  imgs[2] = &add_picture(data1.item_p[data1.get_item1].img, {0, 244, 0});
}

void event_standard::disp_treehouse_items() {
  const int taken = data1.player1.event_clear(data1.current_event);
  if (taken < 0 || taken > treehouse_items) return;
  // Items vanish in slot order, left, right, centre: with 1 taken, imgs[0] hides and the other two
  // show. init_treehouse_items must have run first, as the slots start out null.
  for (int i = 0; i < treehouse_items; ++i) imgs[i]->set_active(i >= taken);
}

}  // namespace orvanta
