// Generates the 72 blocks of an area from its event group.
#include <algorithm>

#include "state/data.h"
#include "state/world/landmarks.h"

namespace orvanta {
namespace {

using enum event_type;

constexpr int vcids_per_group = 32;
constexpr int rare_event_vcid = 6273;
constexpr int blocks_opened_at_start = 10;

// By bad neighbours, then by good ones.
constexpr event_type hint_marks[5][5] = {
    {NONE, FOOT1, FOOT2, FOOT3, FOOT4},
    {SCULL1, FT1SC1, FT2SC1, FT3SC1},
    {SCULL2, FT1SC2, FT2SC2},
    {SCULL3, FT1SC3},
    {},
};

// A settlement keeps its people together in a square, and lies open from the start.
bool is_settlement(special_area special) {
  return special == special_area::CAMP1 || special == special_area::CAMP2 || special == special_area::BLACKMARKET;
}

// Both ends belong to the square: columns 1 to 6 and rows 3 to 6 make 24 blocks.
constexpr int square_left = 1;
constexpr int square_right = 6;
constexpr int square_top = 3;
constexpr int square_bottom = 6;

bool in_square(int pos) {
  const int column = pos % block_columns;
  const int row = pos / block_columns;
  return column >= square_left && column <= square_right && row >= square_top && row <= square_bottom;
}

enum class spread { anywhere, square };

int draw_block(random_source& random, spread where) {
  // Drawn even when the square is wanted, so a draw in the square takes three numbers from the
  // generator. Leaving it out would shift every draw that follows. The upper bound of range is
  // exclusive, hence the + 1 below.
  const int anywhere = random.range(0, block_count);
  if (where == spread::anywhere) return anywhere;
  const int column = random.range(square_left, square_right + 1);
  return block_at(column, random.range(square_top, square_bottom + 1));
}

// Draws until a block is wanted. When none could ever be, logs that and answers null.
block_data* draw_block_where(data& data1, int area_num, spread where, auto&& wanted) {
  auto& blocks = data1.area[area_num].block;
  // The loop further down ends only if some block is wanted, so every block that could be drawn is
  // checked first.
  bool possible = false;
  for (int pos = 0; pos < block_count && !possible; ++pos) {
    possible = (where == spread::anywhere || in_square(pos)) && wanted(blocks[pos]);
  }
  if (!possible) {
    data1.log.error("空いているブロックがない evgroup ={}", data1.area[area_num].event_group);
    return nullptr;
  }
  while (true) {
    block_data& block = blocks[draw_block(data1.random, where)];
    if (wanted(block)) return &block;
  }
}

bool is_empty(const block_data& block) {
  return block.event1 == NONE;
}

// With even draws, 8 in 100 areas get 2, 17 get 1 and 75 get 0.
int draw_jungle(random_source& random) {
  const float x = random.real(0, 1);
  return x >= 0.92f ? 2 : x >= 0.75f ? 1 : 0;
}

// Animals and people all become one event each, told apart by the parameter. `variety` selects among the rest.
void fill_block(const data& data1, block_data& block, event_type event, int variety) {
  block.event1 = event;
  // A filler from the group's table keeps the status and parameter of a freshly cleared block.
  if (event == CHIKEI_DUMMY) return;
  if (is_between(event, ANIMAL, ANIM30)) {
    block.event1 = ANIMAL;
    // A numbered animal becomes its distance from ANIM01, so ANIM01 itself is 0. A bare ANIMAL can
    // only become one of the common ones.
    block.ev_param = event == ANIMAL ? variety % data::COMMON_ANIMALS : to_int(event) - to_int(ANIM01);
  } else if (is_between(event, HU_ANIM_R, HU_OTHER) || is_named_person(event)) {
    block.event1 = HUMAN;
    block.ev_param = is_named_person(event) ? data1.number_same_evlink(event) : data1.number_from_human(event, variety);
    // The start status belongs to the person, not to the event, so ev_param must be settled before
    // this line.
    block.status = data1.human_p[block.ev_param].start_block_status;
  } else {
    // A bare HUMAN is no valid entry of a group, but must still name somebody.
    block.ev_param = event == HUMAN ? variety % data::HUMAN_MAX : variety;
    block.status = data1.event_p[event].start_block_status;
  }
}

void place_group_events(data& data1, int area_num) {
  const event_group_data& group = data1.group_of_area(area_num);
  const spread where = is_settlement(group.special) ? spread::square : spread::anywhere;
  for (int k = 0; k < std::ssize(group.evtable); ++k) {
    block_data* block = draw_block_where(data1, area_num, where, is_empty);
    // A failed draw means that no empty block is left there, so the remaining events would fail as
    // well.
    if (!block) return;
    // Group 3 with entry 5 gives 3 * 32 + 5 = 101. The numbers of two groups stay apart as long as
    // a table has at most 32 entries.
    block->vcid = data1.area[area_num].event_group * vcids_per_group + k;
    // The variety depends on area and entry alone and takes no draw: area 2 with entry 0 gives 13
    // * 15 / 7 = 27.
    fill_block(data1, *block, group.evtable[k], (area_num + k + 11) * (area_num + k + 13) / 7);
  }
}

void place_rare_event(data& data1, int area_num) {
  const event_type rare = data1.player1.rareevent;
  if (block_data* block = draw_block_where(data1, area_num, spread::anywhere, is_empty)) {
    *block = {.status = data1.event_p[rare].start_block_status, .event1 = rare, .vcid = rare_event_vcid};
  }
}

// Clears the ground around the people, then enables what is still closed in the square, except
// BOXCOM3. check8 looks at events and not at statuses, so what is opened here does not affect the
// blocks that follow.
void open_settlement(data& data1, int area_num) {
  for (int pos = 0; pos < block_count; ++pos) {
    block_data& block = data1.area[area_num].block[pos];
    if (data1.check8(area_num, pos) >= 2 && data1.event_p[block.event1].attribute == attribute::NONE) {
      block.status = block_status::EVENT_FINISH;
    }
    if (in_square(pos) && block.event1 != NONE && block.event1 != BOXCOM3 && block.status == block_status::CLOSE) {
      block.status = block_status::EVENT_ENABLE;
    }
  }
}

// Leaves ev_param as it was; callers that need one set it themselves.
void put_event(block_data& block, event_type event, const event_parameter& row, bool finished) {
  block.event1 = event;
  block.status = finished ? block_status::EVENT_FINISH : row.start_block_status;
}

int block_beside(int pos, int across, int down) {
  return block_at(pos % block_columns + across, pos / block_columns + down);
}

}  // namespace

// Lays out an area anew when its group has changed. The order matters: landmarks overwrite
// whatever they cover, so they come first; group events and then the rare event take blocks that
// are still empty; hints fill what remains and so must come after all of them.
void data::make_block_data(int area_num, bool force) {
  area_data& here = area[area_num];
  const bool holds_rare_event = area_num == player1.rareevent_area;
  // An area with the rare event is laid out again on every call, even when its group is unchanged.
  if (here.event_group == fieldmap[area_num] && !holds_rare_event && !force) return;

  // Must be set before group_of_area is asked below, since that reads the group from the area.
  here.event_group = fieldmap[area_num];
  here.flg_visit_renew = false;
  here.block = {};
  here.jungle = here.land == land_type::SUN ? 0 : draw_jungle(random);
  here.descript = group_of_area(area_num).name;
  lay_out_landmarks(*this, area_num);
  place_group_events(*this, area_num);
  if (holds_rare_event) place_rare_event(*this, area_num);

  if (is_settlement(group_of_area(area_num).special)) {
    open_settlement(*this, area_num);
  } else {
    set_hint(area_num);
    open_randam_place(area_num, blocks_opened_at_start);
  }
  // Comes last so that it overrides the start statuses set above.
  for (block_data& made : here.block) {
    if (player1.is_finish_forever(made.event1)) made.status = block_status::EVENT_FINISH;
  }
}

// Covers a rectangle whose top left block is the anchor, replacing what was there. A landmark that
// would cross the area's right or lower edge is logged and cut to fit.
void data::set_event_special(int area_num, int anchor, event_type ev) {
  auto& blocks = area[area_num].block;
  const int width = std::min(event_p[ev].map_w, block_columns - anchor % block_columns);
  const int height = std::min(event_p[ev].map_h, block_rows - anchor / block_columns);
  if (width < event_p[ev].map_w || height < event_p[ev].map_h) log.error("地形がエリアからはみ出す: {}", enum_name(ev));

  for (int down = 0; down < height; ++down) {
    for (int across = 0; across < width; ++across) {
      block_data& filler = blocks[block_beside(anchor, across, down)];
      put_event(filler, CHIKEI_DUMMY, event_p[CHIKEI_DUMMY], false);
      filler.ev_param = anchor;
    }
  }
  // The anchor was laid as a filler too and is now overwritten, but keeps its ev_param. With
  // anchor 10, every covered block holds 10, the anchor included.
  put_event(blocks[anchor], ev, event_p[ev], false);
}

void data::set_event(int area_num, event_type ev, int count, bool finished) {
  for (int copy = 0; copy < count; ++copy) {
    // Each copy starts at a drawn block and takes the first empty one from there, going round past
    // the end. In a full area the copy is dropped without a message.
    const int start = random.range(0, block_count);
    for (int i = 0; i < block_count; ++i) {
      block_data& candidate = area[area_num].block[(start + i) % block_count];
      if (!is_empty(candidate)) continue;
      put_event(candidate, ev, event_p[ev], finished);
      break;
    }
  }
}

void data::set_event_one(int area_num, event_type ev, int place, bool finished, bool jitter) {
  if (jitter) {
    place += random.range(-1, 1);
    place += block_columns * random.range(-1, 1);
  }
  block_data& target = area[area_num].block[wrapped(place, block_count)];
  // A taken block is left alone, and then no parameter is drawn either.
  if (!is_empty(target)) return;
  put_event(target, ev, event_p[ev], finished);
  target.ev_param = random.range(0, 65536);
}

int data::number_from_human(event_type kind, int n) const {
  const int count = std::ranges::count(human_p, kind, &human_parameter::ev_link);
  // Without this check the search below would run past the table, as it stops only at a match.
  if (count == 0) {
    log.error("なんかエラーだよ");
    return 0;
  }
  // Counts down the matches to skip. If persons 4, 9 and 12 are of this kind, n = 1 passes 4 and
  // answers 9.
  int to_pass = wrapped(n, count);
  int person = 0;
  while (human_p[person].ev_link != kind || to_pass-- > 0) ++person;
  return person;
}

int data::number_same_evlink(event_type ev) const {
  const auto person = std::ranges::find(human_p, ev, &human_parameter::ev_link);
  if (person != human_p.end()) return static_cast<int>(person - human_p.begin());
  log.error("human paramの ev_linkに同じものが無い{}", enum_name(ev));
  return 0;
}

// Counts the non-empty blocks among the eight around pos, fewer at an edge. Hint marks count as
// events once they are set, so the result differs before and after set_hint.
int data::check8(int area_num, int pos) const {
  int count = 0;
  for (int down = -1; down <= 1; ++down) {
    for (int across = -1; across <= 1; ++across) {
      const int neighbour = block_beside(pos, across, down);
      count += neighbour >= 0 && neighbour != pos && !is_empty(area[area_num].block[neighbour]);
    }
  }
  return count;
}

// Looks only left, right, up and down, so the answer is at most 4.
int data::count_beside(int area_num, int pos, attribute wanted) const {
  const auto matches = [&](int across, int down) {
    const int neighbour = block_beside(pos, across, down);
    return neighbour >= 0 && event_p[area[area_num].block[neighbour].event1].attribute == wanted;
  };
  return matches(-1, 0) + matches(1, 0) + matches(0, -1) + matches(0, 1);
}

void data::set_hint(int area_num) {
  for (int pos = 0; pos < block_count; ++pos) {
    block_data& hint = area[area_num].block[pos];
    // One bad neighbour and two good ones give hint_marks[1][2], which is FT2SC1.
    if (is_empty(hint)) hint.event1 = hint_marks[check_bad(area_num, pos)][check_good(area_num, pos)];
  }
}

// A block that is already open may be drawn again, so n is the most that open and not a promise.
void data::open_randam_place(int area_num, int n) {
  const auto is_plain = [this](const block_data& b) { return event_p[b.event1].attribute == attribute::NONE; };
  for (int i = 0; i < n; ++i) {
    block_data* opened = draw_block_where(*this, area_num, spread::anywhere, is_plain);
    if (!opened) return;
    opened->status = block_status::EVENT_FINISH;
  }
}

}  // namespace orvanta
