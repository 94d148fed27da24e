/*
 * Drives a voice_controller over a small game with a hand-moved clock and a presenter that only
 * records. Rumours enter the pool from conversations, memos, visits and radars, wait there until
 * update() announces them, and later expire or are deleted. The pool and the radar countdown also
 * go through the store and back. Time passes either frame by frame with step(), or in one jump
 * between leave_for() and come_back().
 */
#include "rumours/voice_controller.h"

#include <gtest/gtest.h>

#include "platform/store/json_record.h"
#include "support/small_game.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

// Stands in for the screen and sound. A test sets busy to act as if an announcement were still
// showing, which holds the next one back.
struct recording_presenter : voice_presenter {
  void play_sound(se_name sound) override { sounds.push_back(sound); }
  // Only the hold time is kept, so in the expected lists a banner appears as a number such as 0.7.
  void show_banner(const voice_data&, float hold_seconds) override { shown.push_back(fmt::format("{}", hold_seconds)); }
  void show_notice(const std::string& text) override { shown.push_back(text); }
  bool is_showing() const override { return busy; }

  std::vector<se_name> sounds;
  std::vector<std::string> shown;  // notices, and the hold times of banners
  bool busy = false;
};

using texts = std::vector<std::string>;

class rumours_test : public testing::Test, public small_game {
 protected:
  // start() reads the stored pool, so it comes before play begins and before the controller is
  // told that the game is in the foreground.
  rumours_test() {
    voice.start();
    begin_play();
    voice.voice_proc_when_return_forground();
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the update, so update() sees the time of the new frame.
      clock.advance_frame();
      voice.update();
    }
  }

  // What person 1 finds for the keywords; an empty record when nothing.
  voice_data ask(std::string_view first, std::string_view second = {}) {
    // The record and the failure flag are reset first, since a leftover of the last question could
    // pass for an answer to this one.
    voice.mes_voice[0].init();
    data1->flg_voice_make_failure = false;
    voice.make_human_voice(0, event_type::HUMAN, 1, first, second);
    // The flag must agree with the record after every question: it is set exactly when nothing was
    // found.
    EXPECT_EQ(data1->flg_voice_make_failure, voice.mes_voice[0].type == voice_type::NONE);
    return voice.mes_voice[0];
  }

  void start_radar(item_type radar, int held) {
    player().item_have[radar] = held;
    voice.set_radar_running(radar);
  }

  // The absence is noted and the radar's results are worked out at the moment of leaving; only
  // then does the clock jump. Calling this twice without come_back() makes one longer absence.
  void leave_for(time_span away) {
    data1->begin_absence();
    voice.voice_proc_when_go_background();
    clock.advance(away);
  }

  void come_back() {
    data1->hp_recovery_time_elapsed();
    voice.voice_proc_when_return_forground();
  }

  int count(voice_form form) { return std::ranges::count(voice.voicepool, form, &voice_data::form); }

  // Declared before voice, which is built with a reference to it.
  recording_presenter presenter;
  voice_controller voice{*data1, presenter};
};

TEST_F(rumours_test, a_spoken_rumour_enters_the_pool_once) {
  const voice_data told = ask("ANIMAL");
  EXPECT_EQ(told.sourcename, "person1");
  // Making a rumour does not put it in the pool; asking for its sentence does.
  EXPECT_EQ(voice.amount_waitting_voice(), 0);
  // The block that carries the rumour's id holds the number of the animal, from which the expected
  // sentence is built. Areas count from 0 but are spoken from 1, so area 4 is called エリア5.
  const int animal = std::ranges::find(data1->area[told.area].block, told.id, &block_data::vcid)->ev_param;
  const std::string sentence = fmt::format("エリア{}に<color=dark_purple>animal{}</color>だよ", told.area + 1, animal);
  EXPECT_EQ(voice.voice_from_mes_voice(0), sentence);
  // Reading the sentence again gives the same text and must not add a second entry.
  EXPECT_EQ(voice.voice_from_mes_voice(0), sentence);
  EXPECT_EQ(voice.amount_waitting_voice(), 1);
  EXPECT_EQ(std::ranges::find_if(voice.voicepool, &voice_data::is_waiting)->animal_num, animal);
  EXPECT_EQ(voice.voice_from_mes_voice(1), "");
  EXPECT_EQ(voice.voice_from_mes_voice(4), "");
}

TEST_F(rumours_test, a_search_runs_through_its_range_skipping_what_is_known_finished_or_here) {
  player().area = 104;
  // With its blocks all finished, the neighbouring area has nothing left to tell.
  for (block_data& block : data1->area[103].block) block.status = block_status::EVENT_FINISH;
  int found = 0;
  // Each rumour has to enter the pool through voice_from_mes_voice(), because that makes it known
  // and sends the next search onward. The limit of 25 ends the loop if the search repeats itself.
  for (voice_data told = ask("NEAR", "ANIMAL"); told.type != voice_type::NONE; told = ask("NEAR", "ANIMAL")) {
    ASSERT_LT(++found, 25);
    EXPECT_LT(data::distance_2area(told.area, 104), 2.5f);
    voice.voice_from_mes_voice(0);
  }
  // On the grid, 1 + 4 + 4 + 4 + 8 = 21 areas lie nearer than 2.5. The player's own area and the
  // finished one drop out, which leaves 19.
  EXPECT_EQ(found, 21 - 2);
  EXPECT_TRUE(logged_error("ボイス作成できず event:NONE item1:NONE"));
}

TEST_F(rumours_test, keywords_choose_the_target) {
  const voice_data temple = ask("神殿", "LAND");
  EXPECT_EQ(temple.id, voice_data::place_id(25));
  EXPECT_EQ(temple.comment, "<color=dark_blue>神殿25</color>");
  EXPECT_EQ(ask("NUTS2").comment, "<color=dark_green>NUTS2</color>");
  // Ids from place_id(0) upwards belong to places, so this checks the kind of target without
  // fixing which place is named.
  EXPECT_GE(ask("ANCIENT").id, voice_data::place_id(0));
  EXPECT_GE(ask("かわった場所").id, voice_data::place_id(0));
  EXPECT_EQ(ask("SHOP_KEY").type, voice_type::NONE);
  EXPECT_EQ(ask("RARE", "ANIMAL").type, voice_type::NONE);
  // Asking for something rare narrows a WIDE search to MIDDLE.
  ask("RARE", "WIDE");
  EXPECT_EQ(voice.search_prm1.range, voice_search::MIDDLE);

  clock.advance(1h);
  EXPECT_EQ(ask("ANIMAL").type, voice_type::NONE) << "the mist is overdue";
}

TEST_F(rumours_test, a_place_of_the_kind_wanted_speaks_for_its_whole_area) {
  const int area = data1->event_group2area(40);
  ASSERT_NE(area, player().area);
  // Block 0 is given the same kind as the search, so it would answer if the blocks were asked.
  // This makes the refusal at the end meaningful.
  data1->block_tmp[area][0].vc_type = voice_type::ANCIENT;
  data1->block_tmp[area][0].important = 1;
  const search_prm ancient{.vctype = voice_type::ANCIENT, .important = search_prm::any_target};
  ASSERT_TRUE(voice.voice_generate_from(area, ancient));
  EXPECT_EQ(voice.pre_voice.id, voice_data::place_id(40));
  voice.set_new_voice(voice.pre_voice, data1->second_of_game());
  EXPECT_FALSE(voice.voice_generate_from(area, ancient)) << "the place is known, and its blocks are not asked";
}

TEST_F(rumours_test, the_fortune_names_a_land_and_no_area) {
  EXPECT_EQ(ask("レア占い").sourcename, "person4");
  // The tripled braces print the land's name inside one literal pair of braces.
  EXPECT_EQ(voice.voice_from_mes_voice(0),
            fmt::format("<color=dark_red>{}</color>が{{{}}}にいるのが見える", enum_name(player().rareevent),
                        data1->land_p[land_of_area(player().rareevent_area)].name));
  EXPECT_EQ(voice.amount_waitting_voice(), 1);
}

TEST_F(rumours_test, a_full_pool_refuses_until_a_slot_is_freed) {
  // The pool has 200 slots. The mark in slot 0 and one memo for each area leave room for three of
  // the four visits, so the last is refused.
  for (int area = 0; area < area_count; ++area) voice.set_memo_voice(area, "mark");
  for (int group : {10, 11, 12, 13}) voice.area_visit_voice(data1->event_group2area(group));
  EXPECT_EQ(count(voice_form::RECORD), 3);
  voice.delete_memo_voice(7);
  voice.area_visit_voice(data1->event_group2area(13));
  // Memos were laid down in area order after slot 0, so the memo of area 7 had slot 8, and the
  // visit takes over exactly that slot.
  EXPECT_EQ(voice.voicepool[8].comment, "<color=dark_blue>場所13</color>を発見した");
  voice.delete_areavoice(10);
  voice.delete_visit_voice(data1->event_group2area(11));
  EXPECT_EQ(count(voice_form::RECORD), 2);
}

TEST_F(rumours_test, the_renewal_expires_old_rumours_and_moves_the_marks) {
  voice.set_memo_voice(7, "mark");
  // The two steps add up: the memo is still there after 5 hours and gone after 6, while the single
  // mark stays in slot 0.
  for (const auto& [later, memos] : {std::pair{5h, 1}, {1h, 0}}) {
    clock.advance(later);
    data1->data_renew_in_mist();
    EXPECT_EQ(count(voice_form::TALK), memos);
    ASSERT_EQ(count(voice_form::MARK), 1);
    EXPECT_EQ(voice.voicepool[0].area, data1->event_group2area(player_status::king_group));
    EXPECT_TRUE(voice.voicepool[0].disp);
  }
}

TEST_F(rumours_test, announcements_wait_their_turn) {
  for (int area : {1, 2}) voice.set_memo_voice(area, "mark");
  // The first announcement comes on the hundredth frame and not before.
  step(99);
  EXPECT_EQ(presenter.shown, texts{});
  step(1);
  EXPECT_EQ(presenter.shown, texts{"0.7"});
  // Each hindrance alone must hold the second rumour back, for longer than the 20 frames it needs
  // once the way is free.
  for (bool* hindrance : {&presenter.busy, &data1->event_on_going, &data1->flg_mist_active}) {
    *hindrance = true;
    step(40);
    *hindrance = false;
  }
  EXPECT_EQ(voice.amount_waitting_voice(), 1);
  step(20);
  for (int area : {3, 4, 5}) voice.set_memo_voice(area, "mark");
  step(20);
  // With another rumour waiting the banner holds for 0.7 seconds, and the last one for 2. Three
  // waiting together become one notice.
  EXPECT_EQ(presenter.shown, (texts{"0.7", "2", "3個の発見がありました"}));
  EXPECT_EQ(presenter.sounds, std::vector{se_name::NOTIFICATION});
}

TEST_F(rumours_test, a_radar_spends_an_item_for_each_announced_result) {
  start_radar(item_type::RADAR_ITEM, 2);
  // A round of this radar takes 2400 frames, so 1200 is one half. The result and the spent item
  // come only with the last frame, and the second round uses up the last item and ends the search.
  step(1200);
  EXPECT_FLOAT_EQ(data1->radar_running_percent, 0.5f);
  step(1199);
  EXPECT_EQ(presenter.sounds, std::vector(5 + 3, se_name::RADAR_ON));
  EXPECT_EQ(count(voice_form::TALK), 0);
  step(1);
  EXPECT_EQ(player().item_have[item_type::RADAR_ITEM], 1);
  const voice_data& result = *std::ranges::find(voice.voicepool, voice_type::BOX, &voice_data::type);
  EXPECT_EQ(land_of_area(result.area), data1->current_area().land);
  step(2400);
  EXPECT_EQ(player().radar_running, item_type::NONE);
}

TEST_F(rumours_test, a_radar_stops_when_it_finds_nothing_and_silently_as_the_hour_ends) {
  start_radar(item_type::SRADAR_FAIRY, 1);
  step(360);
  EXPECT_EQ(presenter.shown, texts{"レーダーの反応なし"});
  EXPECT_EQ(presenter.sounds.back(), se_name::RADAR_OFF);
  // A round without a result costs no item.
  EXPECT_EQ(player().item_have[item_type::SRADAR_FAIRY], 1);

  clock.advance(29min + 50s);
  start_radar(item_type::SRADAR_ITEM, 1);
  // The fairy search above needed 360 frames to answer, so a stop after 180 comes from the end of
  // the hour. No further notice is shown.
  step(179);
  EXPECT_EQ(player().radar_running, item_type::SRADAR_ITEM);
  step(1);
  EXPECT_EQ(player().radar_running, item_type::NONE);
  EXPECT_EQ(presenter.shown.size(), 1u);
}

TEST_F(rumours_test, the_radar_works_on_through_an_absence_but_not_twice) {
  start_radar(item_type::RADAR_ANIMAL, 5);
  leave_for(50s);
  leave_for(40s);
  // All five items are planned for on leaving, whatever the length of the absence turns out to be.
  EXPECT_EQ(voice.amount_waitting_voice(), 5);
  come_back();
  // After 90 seconds, the rounds ending at 40 and 80 seconds have given results and the other
  // three are withdrawn. The third round is 10 seconds old, so 30 seconds of frames remain.
  EXPECT_EQ(voice.amount_waitting_voice(), 2);
  EXPECT_EQ(voice.radar_cnt, 30 * 60);
  EXPECT_EQ(player().radar_running, item_type::RADAR_ANIMAL);
}

TEST_F(rumours_test, a_radar_that_ran_dry_while_away_is_off_from_that_moment) {
  start_radar(item_type::RADAR_FAIRY, 5);
  // The first absence ends inside the 40-second round; the second brings the total to 41 seconds
  // and passes its end. Five items are held, so it is not a lack of items that stops the radar.
  for (const auto& [away, radar] : {std::pair{30s, item_type::RADAR_FAIRY}, {11s, item_type::NONE}}) {
    leave_for(away);
    come_back();
    EXPECT_EQ(player().radar_running, radar);
  }
}

TEST_F(rumours_test, after_years_away_the_radar_is_off_and_nothing_stale_is_announced) {
  clock.advance(27min);
  start_radar(item_type::RADAR_ANIMAL, 9);
  // Ten years are a whole number of 40-second rounds, so the extra second leaves 39 seconds on the
  // countdown.
  leave_for(24h * 365 * 10 + 1s);
  EXPECT_EQ(voice.amount_waitting_voice(), 4) << "only those of the same hour";
  come_back();
  EXPECT_EQ(player().radar_running, item_type::NONE);
  EXPECT_EQ(voice.radar_cnt, 39 * 60);
  step(100);
  EXPECT_EQ(presenter.shown, texts{});
}

TEST_F(rumours_test, the_pool_is_saved_whole_and_an_unusable_one_is_kept_aside) {
  ask("BOX");
  voice.voice_from_mes_voice(0);
  voice.radar_cnt = 77;
  voice.save_voice_pool();
  // The text ends with an empty last slot, which shows that free slots are saved too.
  EXPECT_TRUE(store.values["voicedata01"].ends_with(
      R"({"type":0,"area":-1,"img":"","hour":0,"generate_time":0,"disp":false,"animation":false,"sourcename":"",)"
      R"("img_source":"","item_consume":0,"comment":"","suffix":"","id":0,"form":0,"animal_num":0}],"radar_cnt":77})"));
  const auto saved = voice.voicepool;
  // The pool is emptied first, so that equality proves the loading.
  voice.init_voice_data();
  voice.start();
  EXPECT_EQ(voice.voicepool, saved);
  EXPECT_EQ(voice.radar_cnt, 77);

  // Broken JSON, an area past the last one and an unknown type all leave nothing waiting, and the
  // stored text is kept under a second key.
  for (const char* value : {"{", R"({"voice":[{"type":1,"area":196}]})", R"({"voice":[{"type":8}]})"}) {
    store.values["voicedata01"] = value;
    voice.init_voice_data();
    voice.start();
    EXPECT_EQ(store.read("voicedata01.unreadable"), value);
    EXPECT_EQ(voice.amount_waitting_voice(), 0);
  }
  store.values["voicedata01"] = R"({"voice":[{"type":7,"area":3,"form":1}],"radar_cnt":5})";
  voice.start();
  // disp is absent from the stored entry and so false, which makes the rumour count as waiting.
  EXPECT_EQ(voice.amount_waitting_voice(), 1) << "a short list fills the first slots";
  EXPECT_EQ(voice.voicepool[0].area, 3);
  EXPECT_EQ(voice.radar_cnt, 5);
}

TEST_F(rumours_test, a_rumour_that_cannot_be_used_leaves_its_slot_free_and_the_rest_load_as_saved) {
  for (int i = 0; i < 5; ++i) {
    voice.voicepool[i] = {.type = voice_type::BOX,
                          .area = i,
                          .hour = first_hour,
                          .disp = i % 2 == 0,
                          .animation = i == 2,
                          .comment = fmt::format("box{}", i),
                          .id = i + 1,
                          .form = voice_form::TALK};
  }
  voice.radar_cnt = 77;
  voice.save_voice_pool();
  const auto sound = voice.voicepool;
  // Starting without a stored value shows which countdown a fresh pool gets; the cases with an
  // unusable radar_cnt expect this number.
  store.values.erase("voicedata01");
  voice.start();
  const int fresh_count = voice.radar_cnt;

  // Gives the JSON of one good entry with a single change, so that nothing else can be the cause
  // of its rejection.
  const auto with = [&](int i, auto&& change) {
    voice_data v = sound[i];
    change(v);
    return to_json(v);
  };
  const struct {
    int count;
    std::map<int, std::string> stored;
    std::string radar_cnt;
    // The part of the stored text that the log must name. An entry with a value of the wrong JSON
    // type is named before one whose value is out of range, hence voice[4] ahead of voice[2].
    std::string replaced;
    std::vector<int> free;
  } cases[] = {
      {200, {{2, with(2, [](voice_data& v) { v.type = static_cast<voice_type>(8); })}}, "77", "voice[2]", {2}},
      {200,
       {{2, with(2, [](voice_data& v) { v.area = 196; })}, {4, R"({"disp":"yes"})"}},
       "77",
       "voice[4], voice[2]",
       {2, 4}},
      {200, {}, R"("soon")", "radar_cnt", {}},
      {200, {}, "-5", "radar_cnt", {}},
      {203, {}, "77", "voice[200-202]", {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.replaced);
    std::string text = R"({"voice":[)";
    for (int i = 0; i < each.count; ++i) {
      // Beyond 200 the good entries repeat from slot 0. The three extra ones are reported, yet the
      // whole pool still loads.
      text += (i == 0 ? "" : ",") + (each.stored.contains(i) ? each.stored.at(i) : to_json(sound[i % 200]));
    }
    text += R"(],"radar_cnt":)" + each.radar_cnt + "}";
    store.values["voicedata01"] = text;
    lines.clear();
    voice.init_voice_data();
    voice.start();
    for (int i = 0; i < 200; ++i) {
      EXPECT_EQ(voice.voicepool[i], std::ranges::count(each.free, i) ? voice_data{} : sound[i]) << i;
    }
    EXPECT_EQ(voice.radar_cnt, each.replaced == "radar_cnt" ? fresh_count : 77);
    EXPECT_EQ(store.read("voicedata01.unreadable"), text);
    EXPECT_TRUE(logged_error(fmt::format("voicedata01 の {} が使えないので新しくした", each.replaced)));
    // One line names everything replaced, however many entries were affected.
    EXPECT_EQ(error_count(), 1);

    // What was kept is saved and loaded again as any other pool.
    const auto loaded = voice.voicepool;
    voice.save_voice_pool();
    lines.clear();
    voice.init_voice_data();
    voice.start();
    EXPECT_EQ(voice.voicepool, loaded);
    EXPECT_FALSE(logged_error());
  }
}

}  // namespace
}  // namespace orvanta
