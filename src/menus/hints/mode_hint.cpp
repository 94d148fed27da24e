/*
 * Lays out the found hints as a foldable list and scrolls it. Each layout starts from disp_reset()
 * and goes through the groups in table order, because disp_cnt and pfnum carry the position and
 * the next unused row from one group to the next. A press flips the group's flag in the player's
 * state and lays everything out again with movement, while opening the page or returning from an
 * overlay does so at once. The scroll limits are worked out last, from the same flags.
 */
#include "menus/hints/mode_hint.h"

#include <algorithm>

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "menus/menu_list.h"
#include "platform/scene/graphic.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "script/widgets/script_panel_hint.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float line_height = 80;
constexpr float fold_seconds = 0.2f;
constexpr float foot_drop = 32;
constexpr float content_padding = 160;
constexpr float least_content_height = 1176;
constexpr float end_clearance = 240;

struct hint_group {
  hint_type kind;
  std::string_view name;  // As it stands in the names of the group's parts in the layout.
  bool player_status::*open;
  float header_drop;
  float back_drop;
};

constexpr hint_group groups[] = {
    {hint_type::RULE, "rule", &player_status::hint_rule_onoff, 40, 8},
    {hint_type::TECH, "tech", &player_status::hint_tech_onoff, 60, 8},
    {hint_type::KODAI, "kodai", &player_status::hint_kodai_onoff, 80, 8},
    {hint_type::MORI, "mori", &player_status::hint_mori_onoff, 100, 12},
    {hint_type::HIGH, "high", &player_status::hint_high_onoff, 120, 8},
};

// The kind must be in the table. NONE is not, and the result of the search is dereferenced
// unchecked.
const hint_group& group_of(hint_type kind) {
  return *std::ranges::find(groups, kind, &hint_group::kind);
}

// Over that many seconds, or at once for 0.
void settle(object& piece, float y, float seconds, float height_scale = 1) {
  // A fold still in progress would keep pulling the piece towards its old place.
  kill_tweens(piece);
  if (seconds > 0) {
    sequence(piece).append(move_y(piece, y, seconds)).join(scale_y(piece, height_scale, seconds));
    return;
  }
  piece.position.y = y;
  piece.scale.y = height_scale;
}

}  // namespace

mode_hint::mode_hint(object& owner, main_controller& hub)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      canvas_scroll(owner.find("canvas_scroll")),
      empty_notice_(owner.find("empty_notice")) {
  for (const hint_group& group : groups) {
    // The group may be captured by reference because the table has static lifetime.
    on_tap(owner.find<button>(fmt::format("btn_{}", group.name)), data1, [this, &group] { push_disp(group.kind); });
  }
}

void mode_hint::on_start() {
  canvas_scroll.position.y = data1.player1.hint_scroll_y;
  // One row is made for every possible hint. A hint has one type and so appears in one group at
  // most, which means that pf_hint cannot run out.
  for (int i = 0; i < data::HINT_MAX; ++i) {
    pf_hint.push_back(&canvas_scroll.instantiate("prefab/pf_hint").get<script_panel_hint>());
  }
  lay_out(hint_type::NONE);
}

void mode_hint::on_update() {
  if (data1.sub_now != submode::OFF) {
    disp_renew_request = true;  // The hint being read will have lost its mark.
    return;
  }
  // The first update after an overlay closes lays the list out once, without movement.
  if (std::exchange(disp_renew_request, false)) lay_out(hint_type::NONE);
  scroll();
}

void mode_hint::push_disp(hint_type kind) {
  sound1.PlaySound(se_name::BTN1, 1);
  bool& open = data1.player1.*group_of(kind).open;
  open = !open;
  lay_out(kind);
}

void mode_hint::lay_out(hint_type pressed) {
  disp_reset();
  for (const hint_group& group : groups) {
    // After a press every shown header slides, since those below must make room, but only the rows
    // of the pressed group move. The other groups' rows jump to their places under their headers.
    disp_group(group.kind, pressed == hint_type::NONE ? 0 : fold_seconds, pressed == group.kind ? fold_seconds : 0);
  }
  // Headers count as lines too, so this is 0 only when no hint has been found, not when all groups
  // are folded.
  empty_notice_.set_active(disp_cnt == 0);
  reset_scroll();
}

void mode_hint::disp_reset() {
  for (script_panel_hint* row : pf_hint) row->set_active(false);
  disp_cnt = 0;
  pfnum = 0;
}

void mode_hint::disp_group(hint_type kind, float duration1, float duration2) {
  const hint_group& group = group_of(kind);
  const std::vector<int> hints = found_hints(kind);
  object& header = canvas_scroll.find(fmt::format("panel_{}", group.name));
  header.set_active(!hints.empty());
  if (hints.empty()) return;
  settle(header, -line_height * disp_cnt++ - group.header_drop, duration1);

  const bool open = data1.player1.*group.open;
  header.find<image>("img_onoff").picture = main1.sprite_data_for_menu(open ? "mes_minus" : "mes_plus");
  if (open) disp_rows(header, hints, duration2);

  // The backgrounds are placed relative to the header. For 3 open rows and a back_drop of 8,
  // "back2" is centred at -128 with a height scale of 6.8, and "back3" goes to -272. Folded, they
  // lie at -4 and -32.
  const float rows = open ? hints.size() : 0;
  const float body_y = open ? -line_height / 2 * rows - group.back_drop : -4;
  settle(header.find("back2"), body_y, duration1, open ? 2.1f * rows + 0.5f : 0.8f);
  settle(header.find("back3"), -line_height * rows - foot_drop, duration1);
}

void mode_hint::disp_rows(object& header, const std::vector<int>& hints, float seconds) {
  float y = 0;
  for (const int hint : hints) {
    script_panel_hint& row = *pf_hint[pfnum++];
    row.disp(hint);
    row.set_active(true);
    row.self.set_parent(header);
    // Rows hang from their header and move with it. All start at the first row's place and spread
    // from there to -80, -160, -240 and so on.
    row.self.position = {0, -line_height, 0};
    y -= line_height;
    settle(row, y, seconds);
    ++disp_cnt;
  }
}

std::vector<int> mode_hint::found_hints(hint_type kind) const {
  std::vector<int> found;
  for (int hint = 0; hint < data::HINT_MAX; ++hint) {
    if (data1.player1.hint_have[hint] != 0 && data1.hint_p[hint].type == kind) found.push_back(hint);
  }
  return found;
}

void mode_hint::reset_scroll() {
  // All five headers are counted, even those hidden for lack of hints. With 9 hints in open groups
  // this gives 14 lines and a height of 1280; 12 lines would give 1120, which is raised to 1176.
  std::size_t lines = std::size(groups);
  for (const hint_group& group : groups) {
    if (data1.player1.*group.open) lines += found_hints(group.kind).size();
  }
  CONTENT_HEIGHT = std::max(lines * line_height + content_padding, least_content_height);
  // A tall screen raises the menu row by its margin, and the last hint must still come out from behind it.
  limits_ = menu_list_limits(data1, CONTENT_HEIGHT, end_clearance + data1.margin_height);
}

void mode_hint::scroll() {
  limits_.scroll(canvas_scroll, data1);
  // The position is kept in the player's state, from which on_start() restores it.
  data1.player1.hint_scroll_y = canvas_scroll.position.y;
}

}  // namespace orvanta
