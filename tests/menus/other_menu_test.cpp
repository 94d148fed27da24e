/*
 * Checks the menu of news, links and settings. publish replaces the news table with entries of
 * known type, hour and address and opens the menu; the tests then look at which rows and buttons
 * are shown and press them. Whatever would leave the game is caught by the simulated device in its
 * opened list, so the exact address and the order of openings can be compared. That list grows
 * through a test unless it is cleared.
 */
#include "menu_test.h"
#include "menus/other/OpenMailer.h"
#include "platform/device/uri.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

class other_menu_test : public menu_test {
 protected:
  // Entries dated 1 January, when the game's clock stands at half past nine.
  void publish(std::initializer_list<std::tuple<news_type, int, std::string>> entries) {
    // Old entries are cleared first, so that entry i of the list is row i on the screen: its text
    // is news0, news1 and so on, its button btn_go0, btn_go1. The title and body hold a space and
    // an ampersand, which have to be escaped in a mail link.
    data1().reset_news_parameter();
    for (int i = 0; const auto& [type, hour, address] : entries) {
      data1().news_p[i] = {.type = type,
                           .tx_center = "news" + std::to_string(i),
                           .url1 = address,
                           .mail_title = "a b",
                           .mail_body = "c&d",
                           .year = 2026,
                           .month = 1,
                           .day = 1,
                           .hour = hour,
                           .datetime = *to_date_time({2026, 1, 1, hour})};
      ++i;
    }
    go("btn_other");
  }
};

TEST_F(other_menu_test, a_broadcast_is_announced_then_linked_then_dropped) {
  const std::string page = "https://example.com/live";
  // At half past nine the broadcast of 8 is dropped, that of 9 has its link, and that of 10 is
  // only announced with its time. Four of the five rows remain, which gives the position -16 - 4 *
  // 192 = -784. A review shows no button even with a web address.
  publish({{news_type::LIVE, 8, page},
           {news_type::LIVE, 9, page},
           {news_type::LIVE, 10, page},
           {news_type::NORMAL, 0, ""},
           {news_type::REVIEW, 0, page}});
  EXPECT_FALSE(game->shows_text("news0"));
  EXPECT_TRUE(game->shows_text("1月1日 10時"));
  EXPECT_FALSE(game->shows_text("1月1日 9時"));
  EXPECT_EQ(part("setting_root").position.y, -16 - 4 * 192);
  for (const char* name : {"btn_go2", "btn_go3", "btn_go4"}) EXPECT_FALSE(part(name).shown()) << name;
  go("btn_go1");
  EXPECT_THAT(game->device.opened, ElementsAre(page));
}

// A link that the browser would not be handed shows no button to press.
TEST_F(other_menu_test, only_a_web_link_or_a_mail_has_a_button_and_only_a_tap_opens_it) {
  publish({{news_type::DAY, 0, "file:///etc/passwd"},
           {news_type::EVENT, 0, "http://example.com"},
           {news_type::MAIL, 0, "fans@example.com"},
           {news_type::NORMAL, 0, "mailto:a@example.com?bcc=b@example.com"},
           {news_type::LIVE, 9, "example.com/live"},
           {news_type::MAIL, 0, ""}});
  for (const char* name : {"btn_go0", "btn_go3", "btn_go4", "btn_go5"}) EXPECT_FALSE(part(name).shown()) << name;
  // If this drag opened the link, the web address would come first in the list below, ahead of the
  // mail.
  game->drag(place_of("btn_go1"), place_of("btn_go1") - vec2{0, 30}, 10);
  game->step(60);
  go("btn_go2");
  go("btn_go1");
  EXPECT_THAT(game->device.opened,
              ElementsAre("mailto:fans@example.com?subject=a%20b&body=c%26d", "http://example.com"));
}

TEST_F(other_menu_test, an_address_cannot_add_headers_or_recipients) {
  // Characters that would start a new field or recipient must arrive as plain data. Of several at
  // signs only the last stays as it is. The percent sign becomes %25, so an escape already present
  // in the address is not decoded into a line break.
  const std::pair<std::string_view, std::string> cases[] = {
      {"first.last+game@mail.example.com", "first.last+game@mail.example.com"},
      {"a@example.com?bcc=x&cc=y", "a@example.com%3Fbcc%3Dx%26cc%3Dy"},
      {"a@example.com,b@example.com", "a%40example.com%2Cb@example.com"},
      {"a@example.com\r\n%0A", "a@example.com%0D%0A%250A"},
  };
  for (const auto& [address, escaped] : cases) {
    // Each case expects exactly one opened address, so the one before it is removed.
    game->device.opened.clear();
    OpenMailer(game->device).OpenMailerBase(address, "s", "b");
    EXPECT_THAT(game->device.opened, ElementsAre("mailto:" + escaped + "?subject=s&body=b"));
  }
}

TEST_F(other_menu_test, the_settings_lead_where_they_say) {
  go("btn_other");
  EXPECT_TRUE(game->shows_text("Orvanta ver. " + built_version()));
  expect_texts_fit();
  for (const char* name : {"btn_guideline", "btn_policy", "btn_mail_question"}) go(name);
  // The mail carries the version and the device above the line where the player writes. It is
  // built here unescaped and escaped as a whole below.
  const std::string body = "---------\nver: " + built_version() +
                           "\nOS: Simulated OS\ndevice: Simulated device\n---------\nお問い合わせ内容:\n";
  EXPECT_THAT(game->device.opened,
              ElementsAre(game->chosen.guidelines_address, game->chosen.privacy_address,
                          "mailto:" + game->chosen.inquiry_mail_address +
                              "?subject=" + escape_uri_data("Orvantaの問い合わせ") + "&body=" + escape_uri_data(body)));

  go("btn_sound_settings");
  EXPECT_TRUE(game->has_scene("sub_sound"));
  go("btn_close");

  go("btn_staff");
  expect_texts_fit();
  // The staff page keeps the menu row out of reach until it is closed.
  EXPECT_FALSE(game->can_press("btn_map"));
  go("btn_close");
  EXPECT_TRUE(game->can_press("btn_map"));
}

}  // namespace
}  // namespace orvanta
