/*
 * Checks how the tables are read into parameters, and how far a mistake in one reaches. The tests
 * put JSON text in place of a table, call launch to read everything again, and look at the
 * parameters and the log. Enumeration values, news and version numbers are covered too.
 */
#include <gtest/gtest.h>

#include "support/small_game.h"

namespace orvanta {
namespace {

class tables_test : public testing::Test, public small_game {};

// Saves hold these numbers.
TEST(enumerations, keep_their_values_and_parse_exact_names) {
  EXPECT_EQ(enum_count<item_type>, 152);
  EXPECT_EQ(enum_count<event_type>, 260);
  EXPECT_EQ(to_int(item_type::RADAR_HUMAN), 106);
  EXPECT_EQ(to_int(event_type::R01_UNICORN), 222);
  EXPECT_EQ(parse_enum<land_type>("NONE"), land_type{-1});
  EXPECT_EQ(enum_name(special_area::JASHIN2), "JASHIN2");
  EXPECT_EQ(enum_name(item_type{152}), "");
  // Names must match in full: other case, a trailing space, a shortened name, a number and an
  // empty text are all refused.
  for (const char* name : {"gold", "GOLD ", "GOL", "1", ""}) EXPECT_FALSE(parse_enum<item_type>(name)) << name;
}

TEST_F(tables_test, texts_are_joined_broken_and_coloured) {
  // The parts of a text are joined without a separator and "//" becomes a line break, so "x//", ""
  // and "y" give x and y on two lines.
  tables["data/event_param"] = R"([{"event_name":"ROCK","name":"a//b","text":["x//","","y"],"img_back":"ground"}])";
  tables["data/animal_param"] =
      small_tables::list_of(30, [](int) { return std::string(R"({"name":"cat","text1":["animal_name!"]})"); });
  launch();
  const event_parameter& rock = data1->event_p[event_type::ROCK];
  EXPECT_EQ(rock.text, "x\ny");
  EXPECT_EQ(rock.name_rich, "<color=event_name_color>a\nb</color>");
  EXPECT_EQ(rock.img_ground, "ground");
  // The word animal_name is replaced by the coloured name of the row, and the "!" after it stays.
  EXPECT_EQ(data1->animal_p[29].text1, "<color=dark_purple>cat</color>!");
  EXPECT_EQ(data1->item_p[item_type::GOLD].caption, "<color=dark_brown>about GOLD</color>");
  EXPECT_EQ(data1->event_group[100].name, "");
  EXPECT_EQ(data1->event_group[100].farsight, "NONE");
  EXPECT_FALSE(logged_error());
}

TEST_F(tables_test, a_bad_key_stops_its_table_and_a_bad_class_does_not) {
  // The empty attribute and the sound LOUD are only noted in the trace. POND ends the reading:
  // LAKE before it keeps its 2, while RUIN after it stays at 0.
  tables["data/event_param"] = R"([{"event_name":"ROCK","attribute":"","se":"LOUD","get_val":1},
      {"event_name":"LAKE","get_val":2}, {"event_name":"POND"}, {"event_name":"RUIN","get_val":3}])";
  launch();
  EXPECT_TRUE(logged(log_level::trace, "error - attribute0"));
  EXPECT_TRUE(logged(log_level::trace, "error -sound: LOUD name:ROCK"));
  EXPECT_TRUE(logged_error("error - POND"));
  EXPECT_EQ(data1->event_p[event_type::LAKE].get_val, 2);
  EXPECT_EQ(data1->event_p[event_type::RUIN].get_val, 0);
}

TEST_F(tables_test, broken_tables_are_logged_and_the_kingdom_still_renews) {
  // 300 rows are more than the tables have room for, and the event in each of them is no event's
  // name.
  const std::string too_many = small_tables::list_of(300, [](int) { return std::string(R"({"evtable":["?"]})"); });
  for (const auto& [path, sound_text] : small_tables::texts()) {
    for (const std::string& text : {std::string("[{"), too_many, R"({"param":)" + too_many + "}"}) {
      tables[path] = text;
      lines.clear();
      launch();
      EXPECT_TRUE(logged_error()) << path;
      data1->data_renew_in_mist();
      EXPECT_EQ(data1->event_group2area(-1), -1) << path;
    }
    // The sound text goes back in, so only one table is broken at a time.
    tables[path] = sound_text;
  }
}

TEST_F(tables_test, news_survives_bad_rows_and_lights_the_live_mark_for_an_hour) {
  // The first row has a day that does not exist. It is dropped with its number in the log, and its
  // colour is not taken over.
  data1->load_news_parameter(R"([{"type":"LIVE","year":2026,"month":2,"day":30,"col_back":"red"},
      {"type":"LIVE","year":2026,"month":1,"day":1,"hour":10,"url_and":"address"}])");
  EXPECT_TRUE(logged_error("news_parameter: 0"));
  EXPECT_EQ(data1->news_p[0].col_back, colours::clear);
  EXPECT_EQ(data1->news_p[1].col_back, colours::white);
  EXPECT_EQ(data1->news_p[1].url1, "address");

  // The steps add up from half past nine: 9:59:59, 10:00:00, 10:59:59 and 11:00:00. The mark is on
  // from the first second of the hour and off again exactly one hour later.
  for (const auto& [seconds, live] : {std::pair{1799, false}, {1, true}, {3599, true}, {1, false}}) {
    clock.advance(std::chrono::seconds{seconds});
    data1->check_live_mark_disp();
    EXPECT_EQ(data1->exist_live_mark, live);
  }

  data1->load_news_parameter("nonsense");
  EXPECT_TRUE(logged_error("news data おかしい"));
  // Unreadable news also clears what was loaded before.
  EXPECT_EQ(data1->news_p[1].type, news_type::NONE);
}

TEST_F(tables_test, version_numbers) {
  // Each part has two decimal digits to itself: 1 * 10000 + 2 * 100 + 3 = 10203.
  EXPECT_EQ(data1->version_number_to_int("1.2.3"), 10203);
  EXPECT_EQ(data1->version_number_to_int("2.10.0"), 21000);
  // Anything but three plain numbers gives 0 and an error, including a part too large for an int.
  for (const char* text : {"", "1.2", "1.2.", "1.2.3.4", "1.x.3", "-1.0.0", "99999999999.0.0"}) {
    lines.clear();
    EXPECT_EQ(data1->version_number_to_int(text), 0) << text;
    EXPECT_TRUE(logged_error()) << text;
  }
}

}  // namespace
}  // namespace orvanta
