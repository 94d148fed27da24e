// What the king says and does in the tutorial's three stages.
#include <iterator>
#include <optional>

#include "flow/look/block_rules.h"
#include "flow/main/main_controller.h"
#include "flow/story/tuto_mes.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

// One line of the search stage. Without good_left it is said at the next call of playnext.
struct search_comment {
  std::optional<int> good_left;  // It waits until just so many good things are still hidden.
  const char* message;
};

// Spoken strictly in this order, with `count` as the index. The numbers must fall from row to row,
// because a row waits for an exact match: one that is passed over would hold up all the rows after
// it.
constexpr search_comment search_comments[] = {
    {{}, "まずはこのエリアにある\n<color=#005C97>良いもの</color>を手に入れるんだ"},
    {8, "1つ発見したね\nあと8個じゃ"},
    {7, "<color=#005C97>あしあと</color>が手がかりになるぞ"},
    {{}, "良いもののとなりには\n<color=#005C97>あしあと</color>があるんじゃ"},
    {6, "いえーい\nあと6個じゃ"},
    {5, "あと5個\nどんどんいこうぜ"},
    {4, "コツがつかめてきたかい？"},
    {3, "<color=#005C97>あしあと</color>のまわりをさがすのじゃ"},
    {2, "キミは飲み込みがはやいのう"},
    {1, "あと１つじゃ"},
};

constexpr const char* praises[] = {
    "やったね",
    "これでこのエリアは\n<color=#005C97>たんさく完了</color>だ",
    "次は外に出てみよう\n他のエリアに移動するんじゃ",
};

// Marks the place in map_lessons where a picture takes the turn of a message. It is compared as a
// pointer, so no text can be mistaken for it.
constexpr const char* control_picture = nullptr;
constexpr const char* map_lessons[] = {
    "これが全体マップじゃ\nどうじゃ広いじゃろ",
    control_picture,
    "全部で196個のエリアが\nあるんじゃ",
    "<color=#005C97>体力さえあれば</color>\n自由にどのエリアにも行けるぞ",
    "最後にひとつ\n重要なことを教えるぞ",
    "この王国は<color=#005C97>変化する</color>のじゃ",
    "1時間ごとに少しずつ\n土地が変化していく",
    "そういう<color=#005C97>やっかいな魔法</color>が\nかけられておるのだ",
    "このわしの像もそのうち\n他のエリアに移動してしまう",
    "お宝をさがすのは\nむずかしいかもよ",
    "はい\n説明おわり！",
    "あと教えたい場所あるから\nわしについてきてよ",
};

// An index into map_lessons. The picture comes at index 1, so it may stay up through the message
// at index 2 and is put away before the one at 3.
constexpr int control_picture_gone_by = 3;  // The lesson by which the picture has been put away in any case.
constexpr int parting_health = 200;
constexpr int first_destination_group = 39;

}  // namespace

// Each call takes one step in the current stage. The stage ends on the call after its last line:
// three praises need a fourth call to set end_tuto_mes.
void tuto_mes::playnext() {
  switch (tmode) {
    case tuto_mode::LOOK_MODE: return comment_on_search();
    case tuto_mode::ALL_FIND: return praise_search();
    case tuto_mode::MOVE_MODE: return explain_map();
  }
}

void tuto_mes::say(const char* message) {
  message_disp(message);
  window_onoff(true);
  text_exp1_onoff(false);
  // Advanced here, so callers must not do it too; the picture step in explain_map bypasses say()
  // and counts for itself.
  ++count;
}

void tuto_mes::comment_on_search() {
  // Tested before the table is read, as `count` is then one past its end.
  if (count == std::ssize(search_comments)) {
    window_onoff(false);
    text_exp1_onoff(false);
    data1.end_tuto_mes = true;
    return;
  }
  const search_comment& next = search_comments[count];
  if (!next.good_left || next.good_left == closed_good_blocks(data1)) return say(next.message);
  // Not yet time for the next line, so `count` stays put and a later call tries again. With 8
  // left, the row for 7 waits here until one more is found.
  window_onoff(false);
  text_exp1_onoff(true);
}

void tuto_mes::praise_search() {
  if (count == std::ssize(praises)) {
    window_onoff(false);
    data1.end_tuto_mes = true;
    return;
  }
  // Done just before the last praise, which sends the player outside.
  if (count == std::ssize(praises) - 1) {
    sound1.bgm_fadeout();
    data1.player1.farsight_king = -1;
  }
  say(praises[count]);
}

void tuto_mes::explain_map() {
  if (count == 0) {
    sound1.load_bgm(back_sound::FIELD, false, 0.5f);
    sound1.bgm_playing = true;
    self.world().assets.release_unreferenced();
  }
  // Must be the first test on `count`, since the branches below index the table.
  if (count == std::ssize(map_lessons)) {
    data1.player1.health_add(parting_health);
    data1.player1.farsight_king = data1.event_group2area(first_destination_group);
    data1.end_tuto_mes = true;
    end_tutorial();
    main1.touch_reset(30);
  } else if (map_lessons[count] == control_picture) {
    img_control_onoff(true);
    window_onoff(false);
    ++count;
  } else {
    if (count == control_picture_gone_by) img_control_onoff(false);
    say(map_lessons[count]);
  }
}

}  // namespace orvanta
