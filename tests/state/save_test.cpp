/*
 * Checks that a game survives being saved and launched again, and that damage to a save costs as
 * little as possible. The player and the areas are stored under separate keys, player01 and
 * mapdata01. The tests change the text in the memory store, call launch to build a new game from
 * it, and compare the result with what was saved. Text that is replaced in whole or in part is
 * kept under the key with ".unreadable" added. The last test uses a store on disk, where the
 * outcome of a write is known only later.
 */
#include <gmock/gmock.h>

#include "platform/store/json_reader.h"
#include "platform/store/json_record.h"
#include "support/full_disk.h"
#include "support/small_game.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

class save_test : public testing::Test, public small_game {
 protected:
  // Both records go into one group, so the store commits once and cannot end up with a new player
  // beside old areas.
  void save() {
    data1->saves.together([this] {
      data1->save_player_status();
      data1->save_area_data();
    });
  }
};

// Lists the keys in the order they are stored, each followed by a space. The expected strings
// therefore fix the order as well as the names, and end in a space.
std::string keys_of(json_value object) {
  std::string keys;
  for (const auto& [key, value] : object.members()) keys.append(key).append(" ");
  return keys;
}

TEST_F(save_test, the_tutorial_saves_nothing) {
  const date_time created = player().time_stamp;
  clock.advance(1min);
  save();
  EXPECT_TRUE(store.values.empty());
  // The time stamp must stand still too, since no record was written that it could belong to.
  EXPECT_EQ(player().time_stamp, created);
}

TEST_F(save_test, a_saved_game_comes_back_whole) {
  begin_play();
  // The quotation marks in the name have to be escaped when written and restored when read.
  data1->current_area().visit(first_hour, "王の\"家\"", "picture");
  data1->item_get_from_field(item_type::SWORD_DRAGON, 1);
  data1->set_current_block_evbuf(5);
  // 1.1 has no exact binary form, so this shows that a float is written with enough digits to come
  // back equal.
  player().remain_sec = 1.1f;
  // An uneven number of microseconds shows that the time stamp loses nothing finer than a second.
  clock.advance(1234567us);
  save();
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(player().time_stamp, data1->time_now_right());

  // The old game is moved out and kept alive, because launch puts a new one into data1 and the two
  // are compared.
  const std::unique_ptr<data> before = std::move(data1);
  launch();
  EXPECT_EQ(player(), before->player1);
  EXPECT_TRUE(data1->area == before->area);
  // block_tmp is not among the stored keys, so the load has to rebuild it to the same state.
  EXPECT_TRUE(data1->block_tmp == before->block_tmp);
  // The item table is not saved either. It is worked out from the loaded rank: 70 + 1 * 50 = 120.
  EXPECT_EQ(data1->item_p[item_type::SWORD_DRAGON].attack_p, 120);
}

// Saves that are already on players' devices have these names.
TEST_F(save_test, the_stored_names_stay) {
  const json_document record(data1->player_json());
  EXPECT_EQ(keys_of(record.root()),
            "level health times_frog remain_sec volume_se volume_music area time_stamp item_have item_max item_dmg "
            "item_got_flg radar_running recent_treasure treasure animal voice_filter voice_filter_time hint_have "
            "marking event_clear_time farsight_area farsight_king shop_hour shop_item shop_done mapmode_is_move "
            "hour_of_map_renew equip1 equip2 timestamp_boots battle_interrupt_penalty hint_rule_onoff hint_tech_onoff "
            "hint_kodai_onoff hint_mori_onoff hint_high_onoff hint_rare_onoff hint_scroll_y time_none_search progress "
            "rareevent_area rareevent mist_count custom_id kingname ");
  const json_document areas(data1->areas_json());
  // The last area and its block 71 are looked at, so a record cut short would show here.
  const json_value last = areas.root()["area"][195];
  EXPECT_EQ(keys_of(last),
            "land event_group descript flg_visit_renew jungle block memo special_name special_img visit_time last_good "
            "find_item find_val find_event find_event_status find_event_prm ");
  EXPECT_EQ(keys_of(last["block"][71]), "status event1 ev_param ev_buf vcid ");
}

TEST_F(save_test, a_short_record_is_completed_an_ending_goes_on_and_a_fled_battle_is_charged) {
  // Only a few keys are given, and item_have has just two of its entries. Whatever is absent must
  // come from a fresh player, such as the limit of 99 and the device's id.
  store.values["player01"] = R"({"progress":2,"health":50,"battle_interrupt_penalty":20,"item_have":[0,9]})";
  launch();
  EXPECT_EQ(player().progress, game_progress::PLAY);
  // The penalty is taken from health on loading, 50 - 20 = 30, and then cleared so that the next
  // launch does not charge it again.
  EXPECT_EQ(player().health, 30);
  EXPECT_EQ(player().battle_interrupt_penalty, 0);
  EXPECT_EQ(player().item_have[item_type::GOLD], 9);
  EXPECT_EQ(player().item_max[item_type::NUTS1], 99);
  EXPECT_EQ(player().custom_id, "test-device");
}

TEST_F(save_test, a_failed_write_is_an_error_and_leaves_the_old_save) {
  begin_play();
  save();
  const auto old_save = store.values;
  // Earlier lines include the messages of the successful save, which would upset the check that
  // none is logged for the failed one.
  lines.clear();
  store.full = true;
  player().health = 1;
  save();
  // The refused write must not have touched either key.
  EXPECT_EQ(store.values, old_save);
  EXPECT_TRUE(logged_error());
  EXPECT_FALSE(logged(log_level::trace, "saveした"));
  store.full = false;
  save();
  EXPECT_TRUE(logged(log_level::trace, "map を saveした"));
}

TEST_F(save_test, a_value_that_cannot_be_read_is_kept_aside_and_only_its_key_starts_afresh) {
  begin_play();
  // This count and the memo below mark one record each, so the checks can tell which of the two
  // was loaded and which started afresh.
  player().mist_count = 8;
  data1->area[0].memo = 3;
  save();
  const auto sound_save = store.values;
  // Texts cut off in the middle, roots and areas of the wrong type, and a value nested so deeply
  // that a reader recursing once per bracket could run out of stack.
  const std::pair<std::string, std::string> cases[] = {
      {"player01", "{\"health\":"},
      {"player01", "[]"},
      {"player01", "8"},
      {"mapdata01", "[]"},
      {"mapdata01", R"({"area":{}})"},
      {"mapdata01", R"({"area":7})"},
      {"mapdata01", R"({"area":[{"memo":3},{"block":[)"},
      {"mapdata01", R"({"other":)" + std::string(100000, '[')},
  };
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(value);
    // Both keys are restored first, so only one is damaged in each case.
    store.values = sound_save;
    store.values[key] = value;
    lines.clear();
    launch();
    EXPECT_EQ(store.read(key + ".unreadable"), value);
    EXPECT_TRUE(logged_error(key + " が読めない"));
    // A damaged player record costs only the player's progress, and a damaged map only the areas:
    // 0 and -1 are the values of a fresh start.
    EXPECT_EQ(player().mist_count, key == "player01" ? 0 : 8);
    EXPECT_EQ(data1->area[0].memo, key == "player01" ? 3 : -1);
  }
}

// The text with each of the edits made, which must find what they change.
std::string edited(std::string text, const std::vector<std::pair<std::string, std::string>>& edits) {
  for (const auto& [from, to] : edits) {
    // Only the first match is changed, so each text to look for includes the key or is rare enough
    // to be found in the right place.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    if (at != text.npos) text.replace(at, from.size(), to);
  }
  return text;
}

TEST_F(save_test, a_player_record_with_values_that_cannot_be_used_keeps_all_the_others) {
  begin_play();
  // These values differ from those of a fresh player, so a field that is reset without need shows
  // up in the comparison.
  player().item_have[item_type::GOLD] = 4321;
  player().mist_count = 8;
  player().area = 17;
  player().health = 77;
  player().hint_have[0] = 2;
  player().kingname = "ハルカ";
  player().farsight_area[0] = 5;
  // An unusual number that can be found in the stored text by itself, without its neighbours in
  // the list.
  player().item_have[item_type::FLOWERG] = 12345;
  data1->area[0].memo = 3;
  save();
  const auto sound_save = store.values;
  const player_status sound = player();
  const player_status fresh;
  using edits = std::vector<std::pair<std::string, std::string>>;
  // Each case breaks the saved text, names the fields the error must list, and applies the same
  // resets to the expected player. The values lie just outside what is allowed, such as 152 for an
  // item when they end at 151, or 5 for a rank that stops at 4, or have the wrong type. A field
  // whose saved value is also its fresh value needs no change.
  const struct {
    edits breaks;
    std::string replaced;
    std::function<void(player_status&)> fresh_again;
  } cases[] = {
      {{{R"("hint_have":[2,)", R"("hint_have":[3,)"}}, "hint_have[0]", [](player_status& p) { p.hint_have[0] = 1; }},
      {{{R"("hint_have":[2,)", R"("hint_have":["read",)"}},
       "hint_have[0]",
       [](player_status& p) { p.hint_have[0] = 1; }},
      {{{R"("health":77,)", R"("health":"full",)"}}, "health", [](player_status& p) { p.health = 100; }},
      {{{R"("kingname":"ハルカ")", R"("kingname":5)"}}, "kingname", [](player_status& p) { p.kingname = "？？？"; }},
      {{{R"("marking":[)", R"("marking":{},"unused":[)"}},
       "marking",
       [&](player_status& p) { p.marking = fresh.marking; }},
      {{{R"("equip2":0,)", R"("equip2":152,)"}}, "equip2", [](player_status&) {}},
      {{{R"("treasure":[0,)", R"("treasure":[5,)"}}, "treasure[0]", [](player_status&) {}},
      {{{R"("farsight_area":[5,)", R"("farsight_area":[-2,)"}},
       "farsight_area[0]",
       [](player_status& p) { p.farsight_area[0] = -1; }},
      {{{R"("voice_filter_time":[)", R"("voice_filter_time":[true,true,true,true,true,true,true,)"}},
       "voice_filter_time[7-13]",
       [](player_status&) {}},
      // Gold finds are multiplied by the gold flowers.
      {{{R"(,12345,)", R"(,100000,)"}}, "item_have[43]", [](player_status& p) { p.item_have[item_type::FLOWERG] = 0; }},
      {{{R"("remain_sec":0,)", R"("remain_sec":-1,)"}, {R"("mist_count":8,)", R"("mist_count":100000000,)"}},
       "remain_sec, mist_count",
       [](player_status& p) { p.mist_count = 0; }},
      {{{R"("remain_sec":0,)", R"("remain_sec":1e300,)"}}, "remain_sec", [](player_status&) {}},
      {{{R"("area":17,)", R"("area":196,)"}, {R"("hint_have":[2,)", R"("hint_have":[3,)"}},
       "area, hint_have[0]",
       [](player_status& p) {
         // A player whose area cannot be used starts again in area 104, not in the nearest valid
         // one.
         p.area = 104;
         p.hint_have[0] = 1;
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.replaced);
    const std::string broken = edited(sound_save.at("player01"), each.breaks);
    store.values = sound_save;
    store.values["player01"] = broken;
    lines.clear();
    launch();
    // Starting from the sound player, only the named fields are reset, so any other loss makes the
    // comparison fail.
    player_status expected = sound;
    each.fresh_again(expected);
    EXPECT_EQ(player(), expected);
    EXPECT_EQ(player().progress, game_progress::PLAY);
    EXPECT_EQ(data1->area[0].memo, 3);
    // The whole damaged text is kept, not only the fields that were replaced.
    EXPECT_EQ(store.read("player01.unreadable"), broken);
    EXPECT_TRUE(logged_error(fmt::format("player01 の {} が使えないので新しくした", each.replaced)));
    // One message covers the record, even where two fields are replaced.
    EXPECT_EQ(error_count(), 1);

    // And the game goes on from there as from any other save.
    save();
    lines.clear();
    launch();
    EXPECT_EQ(player(), expected);
    EXPECT_EQ(error_count(), 0);
  }
}

TEST_F(save_test, an_area_that_cannot_be_used_alone_starts_afresh) {
  begin_play();
  // The memos vary from area to area and stay within the limit, so areas that change places are
  // noticed.
  for (int i = 0; i < area_count; ++i) data1->area[i].memo = i % area_data::MEMO_MAX;
  player().mist_count = 8;
  save();
  const auto sound_save = store.values;
  const std::array<area_data, area_count> sound = data1->area;
  const group_map groups = data1->fieldmap;
  // Returns the stored form of a sound area after one change; the sound copy itself is left alone.
  const auto with = [&](int i, auto&& change) {
    area_data area = sound[i];
    change(area);
    return to_json(area);
  };
  const std::string memo_99 = with(17, [](area_data& a) { a.memo = 99; });
  // There are 260 events, numbered from 0, so 260 is the first number past the end.
  const std::string bad_event = with(150, [](area_data& a) { a.block[3].event1 = static_cast<event_type>(260); });
  // The animal and the person events read the parameter of each of their kinds as a number in their tables.
  const auto holding = [&](int i, block_data block) { return with(i, [&](area_data& a) { a.block[5] = block; }); };
  // There are 30 kinds of animal, so 30 is one too many; the case with 29 below must be accepted.
  const std::string far_animal = holding(40, {block_status::EVENT_ENABLE, event_type::ANIM05, 30});
  const std::string far_person = holding(41, {block_status::EVENT_ENABLE, event_type::SHOP_RADAR, 5000});
  const std::string animal = holding(42, {block_status::EVENT_ENABLE, event_type::ANIM05, 29});
  // A chest accepts a parameter this large, so the limit depends on the kind of event in the
  // block.
  const std::string chest = holding(43, {block_status::EVENT_ENABLE, event_type::BOXCOM1, 65535, 15});
  const std::string battered = with(44, [](area_data& a) { a.block[9].ev_buf = -1; });
  const std::string ancient = with(45, [](area_data& a) { a.visit_time = -100'000'000; });
  // The record holds count areas, with the texts in stored put in at their numbers. The areas in
  // fresh must be made anew, and all the others must come back as written. Areas beyond the end of
  // a short record are made without an error, while surplus ones are reported although no area is
  // lost.
  const struct {
    int count;
    std::map<int, std::string> stored;
    std::string replaced;  // empty: nothing is kept aside
    std::vector<int> fresh;
  } cases[] = {
      {area_count, {{17, memo_99}}, "area[17]", {17}},
      {area_count, {{17, "[1]"}}, "area[17]", {17}},
      {area_count, {{3, R"({"jungle":"thick"})"}, {150, bad_event}}, "area[3], area[150]", {3, 150}},
      {area_count,
       {{40, far_animal}, {41, far_person}, {42, animal}, {43, chest}, {44, battered}, {45, ancient}},
       "area[40], area[41], area[44], area[45]",
       {40, 41, 44, 45}},
      {190, {}, "", {190, 191, 192, 193, 194, 195}},
      {area_count + 3, {}, "area[196-198]", {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.replaced);
    std::string text = R"({"area":[)";
    for (int i = 0; i < each.count; ++i) {
      // The remainder supplies texts for the surplus areas: 196 reuses area 0.
      text += (i == 0 ? "" : ",") + (each.stored.contains(i) ? each.stored.at(i) : to_json(sound[i % area_count]));
    }
    text += "]}";
    store.values = sound_save;
    store.values["mapdata01"] = text;
    lines.clear();
    launch();
    for (int i = 0; i < area_count; ++i) {
      if (std::ranges::count(each.fresh, i) == 0) {
        // Comparing the stored form covers every saved field, including those of altered areas
        // that are still acceptable.
        EXPECT_EQ(to_json(data1->area[i]), each.stored.contains(i) ? each.stored.at(i) : to_json(sound[i])) << i;
      } else {
        EXPECT_EQ(data1->area[i].memo, -1) << i;
        // The new area gets the group that the hour's distribution gives it, so the map still has
        // each group in its place.
        EXPECT_EQ(data1->area[i].event_group, groups[i]) << i;
      }
    }
    EXPECT_EQ(player().mist_count, 8);
    if (each.replaced.empty()) {
      EXPECT_EQ(store.read("mapdata01.unreadable"), std::nullopt);
      EXPECT_EQ(error_count(), 0);
    } else {
      EXPECT_EQ(store.read("mapdata01.unreadable"), text);
      EXPECT_TRUE(logged_error(fmt::format("mapdata01 の {} が使えないので新しくした", each.replaced)));
      EXPECT_EQ(error_count(), 1);
    }

    // What was loaded, new areas included, must survive another save and launch unchanged and
    // without errors.
    const std::array<area_data, area_count> loaded = data1->area;
    save();
    lines.clear();
    launch();
    EXPECT_TRUE(data1->area == loaded);
    EXPECT_EQ(error_count(), 0);
  }
}

TEST_F(save_test, areas_that_the_save_lacks_are_generated_for_the_hour_of_the_record) {
  begin_play();
  save();
  const group_map groups = data1->fieldmap;
  // The inner "area" under another key must not be taken for the real list, and a key may follow
  // it. Doubled braces are how fmt writes a single one.
  store.values["mapdata01"] =
      fmt::format(R"({{"other":[{{"area":[1]}}],"area":[{{"event_group":{},"memo":3}}],"last":1}})", groups[0]);
  // The launch happens in another hour than the save. The groups must still match the saved ones,
  // which shows that the record's hour decides and not the clock.
  clock.advance(-9h);
  launch();
  EXPECT_EQ(data1->area[0].memo, 3);
  for (int i = 1; i < area_count; ++i) {
    EXPECT_EQ(data1->area[i].event_group, groups[i]);
    // The unsaved block data has to be made for generated areas as well.
    EXPECT_EQ(std::ranges::count(data1->block_tmp[i], voice_type::ANIMAL, &block_data_tmp::vc_type), 1);
  }
}

// On a real disk the frame does not wait for the commit: what became of a save is logged when the store tells it, and
// a game that ends first waits for it.
TEST(saving_to_disk, a_save_is_logged_only_once_the_disk_has_it_or_has_refused_it) {
  // Three times the size allowed on the full disk below, so the write cannot fit there.
  const std::string map(300'000, 'm');
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full disk" : "disk with room");
    const temp_folder folder;
    std::vector<std::string> lines;
    logger log([&](log_level level, std::string_view text) {
      lines.push_back(fmt::format("{} {}", level == log_level::error ? "error" : "trace", text));
    });
    const std::unique_ptr<save_store> store = open_save_store(folder.path(), log);
    {
      // Declared before the keeper and therefore destroyed after it: the disk is still full while
      // the keeper waits for its write to end.
      std::optional<disk_limit> limit;
      if (full) limit.emplace(100'000);
      save_keeper saves(*store, log);
      saves.write("mapdata01", map, "map を saveした");
      // The write has only been handed over, so neither success nor failure may be reported yet.
      EXPECT_THAT(lines, testing::IsEmpty());
    }
    if (full) {
      // Leaving the block destroyed the keeper, which waits for the outcome, so exactly one line
      // is there by now.
      EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("error save に失敗した: ")));
    } else {
      EXPECT_THAT(lines, testing::ElementsAre("trace map を saveした"));
    }
    const std::optional<std::string> stored = store->read("mapdata01");
    // A refused write must leave no partial value behind.
    EXPECT_EQ(stored.has_value(), !full);
    EXPECT_TRUE(!stored || *stored == map);
  }
}

}  // namespace
}  // namespace orvanta
