// What changes the field without a tap: the magic wind, the devil's light, and the after-effects of events.
#include <algorithm>

#include "flow/look/mode_look.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr int thickest_jungle = 2;

// Each true answer adds 1 and each false one 0.
int count_blocks(auto&& wanted) {
  int count = 0;
  for (int pos = 0; pos < block_count; ++pos) count += wanted(pos);
  return count;
}

// At least one block must be a wanted one.
int draw_block(random_source& random, auto&& wanted) {
  int pos = 0;
  // Draws again until a wanted block turns up, so without one this would loop forever. Both
  // callers count the wanted blocks first.
  do {
    pos = random.range(0, block_count);
  } while (!wanted(pos));
  return pos;
}

// The bounded counterpart of draw_block. It needs no wanted block to exist, but may also come back
// empty although there is one.
std::optional<int> try_for_block(random_source& random, int draws, auto&& wanted) {
  for (; draws > 0; --draws) {
    const int pos = random.range(0, block_count);
    if (wanted(pos)) return pos;
  }
  return std::nullopt;
}

}  // namespace

// Thins the jungle by one level. Where there is none left to thin, the wind uncovers blank blocks
// instead and the state ends at once.
void mode_look::use_magic_win() {
  constexpr int wind_arrives = 30;
  constexpr int end_of_lull = 82;  // The sweep counts on past the last block, so that the leaves can settle.
  if (cnt1 == 1) sound1.PlaySound(se_name::MAGIC_WIND, 1);
  if (cnt1 == wind_arrives) {
    int& jungle = data1.current_area().jungle;
    if (jungle == 0) {
      use_light_blank();
      mode_next = lookmode::NORMAL;
    } else {
      // The area's level drops immediately, while the pictures follow block by block through
      // new_jungle.
      new_jungle = --jungle;
      pos1 = 0;
    }
  }
  // The sweep works on every fourth step. As the wind arrives at step 30, the first block changes
  // at step 33.
  if (cnt1 < wind_arrives || cnt1 % 4 != 1) return;
  sweep_grass(1);
  // Once the sweep is through, pos1 serves as a timer and rises by one every fourth step until the
  // lull is over.
  if (pos1 >= block_count && ++pos1 >= end_of_lull) {
    disp_update_all();
    mode_next = lookmode::NORMAL;
  }
}

void mode_look::ev_after_jungler() {
  if (cnt1 == 1) {
    // The level rises by one but stops at the thickest: 1 becomes 2, and 2 stays 2.
    new_jungle = std::min(data1.current_area().jungle + 1, thickest_jungle);
    pos1 = 0;
  }
  if (cnt1 % 6 != 1) return;
  sweep_grass(0.6f);
  if (pos1 >= block_count) {
    // Stored only when the sweep is done, and before the full redraw, which would otherwise draw
    // the closed blocks from the old level.
    data1.current_area().jungle = new_jungle;
    disp_update_all();
    mode_next = lookmode::EVENT_AFTER2;
  }
}

// Changes the next closed block, if one is left.
void mode_look::sweep_grass(float pitch) {
  // pos1 survives between calls, so each call goes on where the last one stopped. Blocks that are
  // not closed are passed over within the same call and cost no time in the sweep.
  while (pos1 < block_count) {
    const int pos = pos1++;
    if (!disp_closeone(pos, new_jungle)) continue;
    sound1.PlaySound_one(se_name::GRASS, pitch);
    effect1.glass_explode_groupe2(pos_vec(pos));
    return;
  }
}

void mode_look::use_light_blank() {
  constexpr int rounds = 8;
  constexpr int draws_per_round = 20;
  bool opened_any = false;
  for (int round = 0; round < rounds; ++round) {
    // An uncovered block no longer counts as closed, so no block is hit twice. A round whose
    // twenty draws all miss is dropped, which means that fewer than eight blocks may open even
    // when more are left.
    const auto pos = try_for_block(data1.random, draws_per_round, [this](int each) { return is_closed_blank(each); });
    if (!pos) continue;
    effect1.cursor1(pos_vec(*pos), 0.75f, 3, root, "EVENT_EFF");
    effect1.glass_explode_groupe(pos_vec(*pos), 0);
    uncover(*pos, block_status::EVENT_FINISH);
    opened_any = true;
  }
  if (!opened_any) report_no_effect(item_type::MAGIC_WIN);
}

void mode_look::shine_devils_light() {
  if (cnt1 != 60) return;
  use_light_devil();
  mode_next = lookmode::NORMAL;
}

void mode_look::use_light_devil() {
  constexpr int most_revealed = 3;
  const auto lurks = [this](int pos) {
    return data1.block(pos).status == block_status::CLOSE && event_at(pos).devil_light;
  };
  // Counted once, before any block changes. Each round uncovers one and so takes it out of the
  // draw; with 2 lurking there are two rounds, and the second still finds the remaining block.
  const int lurking = count_blocks(lurks);
  if (lurking == 0) return report_no_effect(item_type::LIGHT_DEVIL);
  for (int i = 0; i < std::min(lurking, most_revealed); ++i) {
    const int pos = draw_block(data1.random, lurks);
    effect1.light1(pos_vec(pos), colours::red, 210);
    effect1.light1(pos_vec(pos), colours::blue, -180);
    effect1.light1(pos_vec(pos), colours::yellow, 90);
    effect1.glass_explode_groupe(pos_vec(pos), 1.5f);
    uncover(pos, block_status::EVENT_ENABLE);
  }
  sound1.PlaySound_one(se_name::SUZU, 1);
}

void mode_look::report_no_effect(item_type item) {
  const std::string& name = data1.item_p[item].dispname_rich;
  data1.set_submode_text(window_type::MESSAGE, name + "を使ったが\nなにもおこらなかった[ENTER]", "");
}

// Bombs fall at steps 10, 20 and so on to 60, six at most. The state ends early when a bomb finds
// no blank block, otherwise at step 100.
void mode_look::ev_after_flowerbomb() {
  const bool bomb_falls = cnt1 % 10 == 0 && cnt1 <= 60;
  if ((bomb_falls && !flower_bomb()) || cnt1 == 100) mode_next = lookmode::EVENT_AFTER2;
}

bool mode_look::flower_bomb() {
  const auto blank = [this](int pos) { return is_closed_blank(pos); };
  if (count_blocks(blank) == 0) return false;
  const int pos = draw_block(data1.random, blank);
  effect1.glass_explode_groupe(pos_vec(pos), 0.1f);
  for (const float scale : {0.3f, 0.6f}) effect1.cursor1(pos_vec(pos), scale, 2, root, "EFF_FIELD");
  uncover(pos, block_status::EVENT_FINISH);
  sound1.PlaySound(se_name::BOMB, 1);
  return true;
}

void mode_look::ev_after_hangyo() {
  if (cnt1 == 1) {
    effect1.field_shine();
    sound1.PlaySound(se_name::SUZU, 1);
  }
  // Swaps the two pictures every ten steps: steps 1 to 9 show the finished one, 10 to 19 the
  // other. Step 180 falls on the finished one, so the blinking ends there.
  disp_update_one(data1.block_pos, cnt1 / 10 % 2 == 0);
  if (cnt1 == 180) {
    sound1.PlaySound(se_name::GOOD, 1);
    mode_next = lookmode::EVENT_AFTER2;
  }
}

bool mode_look::is_closed_blank(int pos) const {
  return data1.block(pos).status == block_status::CLOSE && event_at(pos).attribute == attribute::NONE;
}

// The status has to be set first, because disp_update_one reads it to decide whether the block
// gets the mark of a waiting event.
void mode_look::uncover(int pos, block_status status) {
  data1.set_block_status(pos, status);
  disp_update_one(pos);
}

}  // namespace orvanta
