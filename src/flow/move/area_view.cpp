// The area window's opening, its travel buttons and its memo.
#include "flow/move/area_view.h"

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

// The count is compared with cnt1, so an answer is refused at update 19 and taken from update 20
// on.
constexpr int guard_frames = 20;  // Keeps the tap that opened the window from answering it.
// The buttons are judged afresh at updates 30, 60, 90 and so on, because health, the ban on moving
// and the boots' timer can change while the window stays open.
constexpr int refresh_period = 30;

// A saved memo may name one of the three places that have no picture yet.
constexpr std::array<std::string_view, area_data::MEMO_MAX> memo_sprite{
    "item05",  "item125", "item126", "item120", "item129", "item133", "item130", "item121", "item127",
    "item128", "item118", "item131", "item122", "item123", "item132", "item119", "item124"};
constexpr int memo_columns = 6;
constexpr float memo_pitch = 92;

}  // namespace

area_view::area_view(object& owner, main_controller& main)
    : component(owner),
      main1(main),
      sound1(main.sound1),
      effect1(main.effect1),
      data1(main.data1),
      voice1(main.voice1),
      root(owner.find("root")),
      text_area(owner.find<text>("text_area")),
      btn_item(owner.find<button>("btn_item")),
      btn_boots(owner.find<button>("btn_boots")),
      btn_walk(owner.find<button>("btn_walk")),
      btn_look(owner.find<button>("btn_look")),
      icon_item(owner.find("icon_item")),
      icon_boots(owner.find("icon_boots")),
      icon_walk(owner.find("icon_walk")),
      icon_look(owner.find("icon_look")),
      text_item1(owner.find<text>("text_item1")),
      text_item2(owner.find<text>("text_item2")),
      text_boots(owner.find<text>("text_boots")),
      text_boots_minus(owner.find<text>("text_boots_minus")),
      text_walk1(owner.find<text>("text_walk1")),
      text_walk_minus(owner.find<text>("text_walk_minus")),
      text_look(owner.find<text>("text_look")),
      img_health_boots(owner.find("img_health_boots")),
      img_mist_come(owner.find("img_mist_come")),
      img_service(owner.find("img_service")),
      text_sp_area_name(owner.find<text>("text_sp_area_name")),
      img_sp_area(owner.find<image>("img_sp_area")),
      text_good(owner.find<text>("text_good")),
      obj_text_good(owner.find("obj_text_good")),
      canvas_btn(owner.find<button>("canvas_btn")),
      canvas_memo(owner.find("canvas_memo")),
      memo_cursor(owner.find("memo_cursor")),
      memo_icon(owner.find<image>("memo_icon")) {
  // The memo buttons must exist before on_start, whose disp_memo_btn places the cursor on one of
  // them.
  make_cards();
  make_memo_buttons();
  bind_buttons();
}

// The handlers capture this, so the buttons must not be pressed once this component is gone.
void area_view::bind_buttons() {
  btn_walk.on_click = [this] { move_walk(); };
  btn_boots.on_click = [this] { move_boots(); };
  btn_item.on_click = [this] { move_warp(); };
  btn_look.on_click = [this] { look(); };
  canvas_btn.on_click = [this] { push_panel_btn(); };
  for (const char* name : {"btn_close", "btn_outside"}) self.find<button>(name).on_click = [this] { close(); };
  for (const char* name : {"btn_open_memo", "btn_memo_done"}) {
    self.find<button>(name).on_click = [this] { push_open_memo(); };
  }
}

// Opens on the area chosen on the map, or on the player's own area when there is no map. The area
// number has to be settled first, since the label, the buttons and selected() read it.
void area_view::on_start() {
  move1 = mode_move::on(self.world());
  area_select_ = move1 ? move1->area_select : data1.player1.area;
  effect1.window_open_for_areaview(root);
  text_area.set(area_label(area_select_));
  btn_setting();
  disp_find_items();
  disp_panels();
  // With rumours but no record of a visit, the stack opens on card 1 instead of card 0.
  panel_topnum = !exist_result && exist_voice ? 1 : 0;
  sort_voice_panel(0);
  // disp_memo_btn draws from memo_select_num, so the saved choice is loaded before the call.
  memo_select_num = selected().memo;
  disp_memo_btn();
}

void area_view::on_update() {
  // The window means nothing without the map that asked for it.
  if (!move1 && data1.sub_next == submode::AREA_VIEW) data1.sub_next = submode::OFF;
  // cnt1 is also the clock that accepts_answer reads, so it must advance on each update, not just
  // on those that refresh the buttons.
  if (++cnt1 % refresh_period == 0) btn_setting();
}

area_data& area_view::selected() const {
  return data1.area[area_select_];
}

// An answer needs a map to receive it as well as the guard time. Callers rely on this test before
// they use move1.
bool area_view::accepts_answer() const {
  return move1 && cnt1 >= guard_frames;
}

// The rumours on the map are redrawn under the same test that leave_for applies, so a tap that
// comes too early changes nothing at all.
void area_view::close() {
  if (accepts_answer()) move1->disp_voice();
  leave_for(movemode::SCROLL);
}

// Hands the choice to the map through mode_next, which mode_move::framework takes up at the end of
// a step. Closing the overlay and naming the next state belong together: step_selected falls back
// to scrolling if it finds the window gone and no state asked for.
void area_view::leave_for(movemode next) {
  if (!accepts_answer()) return;
  data1.sub_next = submode::OFF;
  move1->mode_next = next;
  sound1.PlaySound(se_name::WIN_CLOSE, 1);
}

// Decides which ways of going are shown and which can be pressed. On the player's own area there
// is just the look button; elsewhere there are walking and the warp, plus the boots if they are
// owned.
void area_view::btn_setting() {
  if (!move1) return;
  const player_status& player = data1.player1;
  const bool is_here = player.area == area_select_;
  const bool has_boots = player.owns(item_type::ANCIENT_BOOTS);
  img_mist_come.set_active(data1.ban_player_move_area);
  btn_look.set_active(is_here);
  btn_boots.set_active(!is_here && has_boots);
  btn_walk.set_active(!is_here);
  btn_item.set_active(!is_here);
  // The rest concerns travel to another area, so the player's own area ends here.
  if (is_here) return btn_look_enable(!data1.ban_player_move_area);

  if (has_boots) {
    disp_btn_boots();
  } else {
    // Without the boots two buttons remain, and they are set evenly at 56 above and below the
    // middle.
    btn_item.self.position = {0, 56, 0};
    btn_walk.self.position = {0, -56, 0};
  }
  text_walk_minus.set(-move1->hpdec_walk);
  // Health equal to the cost is enough: with 5 health and a cost of 5 the walk is allowed.
  btn_walk_enable(player.health >= move1->hpdec_walk);
  img_service.set_active(move1->hpdec_walk == 0);
  disp_btn_warp();
}

// The warp needs at least one MAGIC_FLY in hand and a magic level other than zero.
void area_view::disp_btn_warp() {
  const int held = data1.player1.item_have[item_type::MAGIC_FLY];
  enable(btn_item, text_item1, icon_item, held >= 1 && data1.player1.magic_level() != 0);
  text_item2.set(held);
  // The count takes its colour from the caption, so this has to follow enable, which sets that
  // colour.
  text_item2.tint = text_item1.tint;
}

// Boots that are owned but have a count of 0 are waiting to be restored. The button then stays
// visible, disabled, and shows a countdown in place of the cost.
void area_view::disp_btn_boots() {
  const int cost = move1->hpdec_boots;
  const bool ready = data1.player1.item_have[item_type::ANCIENT_BOOTS] != 0;
  img_health_boots.set_active(ready && cost != 0);
  enable(btn_boots, text_boots, icon_boots, ready && !data1.ban_player_move_area && data1.player1.health >= cost);
  if (ready) {
    text_boots_minus.set(-cost);
    text_boots.set(cost != 0 ? "古代のブーツ+歩き ・" : "古代のブーツで行く");
    return;
  }
  // The remaining time is held at zero or above so that a passed deadline never shows as negative.
  // 125 seconds gives 2:05.
  const auto seconds = std::max<std::int64_t>(0, whole_seconds(data1.remain_time_of_using_boots()));
  text_boots.set(fmt::format("復活まで {}:{:02}", seconds / 60, seconds % 60));
  // enable has just greyed the caption of the disabled button; the countdown is put back to cream.
  text_boots.tint = data1.color(color_name::CREAM);
}

void area_view::enable(button& target, text& caption, object& icon, bool onoff) const {
  target.set_interactable(onoff);
  caption.tint = data1.color(onoff ? color_name::CREAM : color_name::GRAY);
  main1.set_monochrome(icon, !onoff);
}

// Builds one button for each named picture and stops at the first empty name, so the names must
// stand together at the front of the list. With six columns, num 7 falls in column 1 of row 1, at
// (92, -92).
void area_view::make_memo_buttons() {
  object& grid = canvas_memo.find("memo_choices");
  for (int num = 0; num < std::ssize(memo_sprite) && !memo_sprite[num].empty(); ++num) {
    object& choice = grid.instantiate("prefab/pf_memo_choice");
    choice.name = fmt::format("btn_memo{}", num);
    choice.position = {num % memo_columns * memo_pitch, -(num / memo_columns) * memo_pitch, 0};
    choice.find<image>("icon").picture = main1.sprite_data(memo_sprite[num]);
    // num is captured by value, which lets each button keep its own number after the loop has
    // moved on.
    choice.get<button>().on_click = [this, num] { push_memo_btn(num); };
    btn_memo.push_back(&choice);
  }
}

// One handler serves both the opening button and the done button, and the canvas's present state
// tells which is meant.
void area_view::push_open_memo() {
  const bool opening = !canvas_memo.active();
  canvas_memo.set_active(opening);
  sound1.PlaySound(opening ? se_name::WIN_OPEN : se_name::WIN_CLOSE, 1);
  if (opening) {
    canvas_memo.set_scale(0.9f);
    play(scale_to(canvas_memo, 1, 0.5f).ease(ease::out_elastic));
    return;
  }
  // The memo is itself a rumour, so the stack may have gained or lost a card.
  disp_panels();
  // The card on top may no longer exist: with topnum 2 and panel_max now 2, the stack returns to
  // card 0. panel_max must not be zero here.
  panel_topnum %= panel_max;
  sort_voice_panel(0);
  if (move1) move1->disp_voice();
}

// Pressing the chosen picture again clears the memo, stored as -1. The area's old memo rumour is
// deleted before a new one is set, so changing the picture replaces it.
void area_view::push_memo_btn(int num) {
  memo_select_num = num == memo_select_num ? -1 : num;
  voice1.delete_memo_voice(area_select_);
  if (memo_select_num >= 0) voice1.set_memo_voice(area_select_, std::string(memo_sprite[num]));
  disp_memo_btn();
  selected().memo = memo_select_num;
  sound1.PlaySound(se_name::CLICK, 1);
}

// A number outside the buttons made, such as -1 for no memo, shows the plain memo icon and hides
// the cursor instead of indexing past btn_memo.
void area_view::disp_memo_btn() {
  const bool chosen = memo_select_num >= 0 && memo_select_num < std::ssize(btn_memo);
  memo_icon.picture = main1.sprite_data(chosen ? memo_sprite[memo_select_num] : "memo_icon");
  memo_cursor.set_active(chosen);
  if (chosen) memo_cursor.position = btn_memo[memo_select_num]->position;
}

}  // namespace orvanta
