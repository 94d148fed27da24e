/*
 * Plays scripts that open a shop, a sale, a workshop, a question or a name entry and presses their
 * buttons. Each result of a dialog is a label, so open writes a script with a label for each and
 * labels_to_the_end tells which one the dialog went to. Held items, gold and the page of the
 * workshop carry over from one run to the next within a test, and later steps build on them.
 */
#include "platform/ui/widgets.h"
#include "script/window_fixture.h"

namespace orvanta {
namespace {

using enum item_type;

struct script_dialogs : message_window {
  // Opens the dialog in a script that has a label for every result.
  void open(std::string_view tag) {
    std::string script(tag);
    for (const char* result :
         {"BUY", "BUYALL", "NOGOLD", "NOCOIN", "OVER", "CANSEL", "SOLD", "NG", "OVER_NG", "入力完了", "a", "b", "d"}) {
      script += fmt::format("[LB:{}][CLOSE]", result);
    }
    // OK stands last and leads on to FACTORY_MAKE instead of closing at once, so that an order
    // that succeeds is also carried out.
    start(script + "[LB:OK][FACTORY_MAKE]");
  }

  std::string result_of(std::string_view tag, std::initializer_list<const char*> buttons) {
    open(tag);
    for (const char* name : buttons) push(name);
    return labels_to_the_end();
  }

  int price(item_type item) { return data1().item_p[item].price; }
};

TEST_F(script_dialogs, a_shop_takes_the_price_and_remembers_what_is_sold_out) {
  held(GOLD) = 18 * price(KEY_GOLD) - 1;
  EXPECT_EQ(result_of("[PANEL_BUY:10]", {"pf_btn_buy3"}), "NOGOLD");
  ++held(GOLD);
  held(KEY_GOLD) = 99;
  EXPECT_EQ(result_of("[PANEL_BUY:10]", {"pf_btn_buy3"}), "OVER");
  held(KEY_GOLD) = 98;
  EXPECT_EQ(result_of("[PANEL_BUY:10]", {"pf_btn_buy3"}), "BUY");
  EXPECT_EQ(held(GOLD), 0);
  // The third ware is bit 2, so 4 marks it as sold; the reopened shop then refuses its button.
  EXPECT_EQ(data1().current_block().ev_buf, 4);
  EXPECT_EQ(std::pair(data1().get_item1, data1().val_item1), std::pair(KEY_GOLD, 1));

  open("[PANEL_BUY:10]");
  game->step(40);
  EXPECT_TRUE(game->shows_text("うりきれ"));
  EXPECT_FALSE(game->can_press("pf_btn_buy3"));
  push("btn_buy_cansel");
  EXPECT_EQ(labels_to_the_end(), "CANSEL");

  // Bits 0, 1 and 3 are set, so the third ware is the last one left and buying it gives BUYALL
  // instead of BUY.
  data1().set_current_block_evbuf(0b1011);
  EXPECT_EQ(result_of("[PANEL_BUYF:0]", {"pf_btn_buy3"}), "NOCOIN");
  held(COIN_FROG) = 2 * price(FROGGUN) + 1;
  EXPECT_EQ(result_of("[PANEL_BUYF:0]", {"pf_btn_buy3"}), "BUYALL");
  EXPECT_EQ(held(COIN_FROG), 1);
}

TEST_F(script_dialogs, a_second_press_on_a_leaving_dialog_does_nothing) {
  held(GOLD) = 100000;
  open("[PANEL_BUY:3]");
  push("pf_btn_buy1");
  game->step(19);
  ASSERT_TRUE(game->press("pf_btn_buy2"));
  EXPECT_EQ(data1().messege_label, "");
  EXPECT_EQ(labels_to_the_end(), "BUY");
  EXPECT_EQ(held(GOLD), 100000 - price(KEY_SILVER));

  held(NUTS1) = 5;
  open("[PANEL_SELL:1|NUTS1|NONE|NONE]");
  push("btn_sell_minus");
  push("btn_sell_ok");
  // The handler is called directly, past the input, so the dialog itself has to ignore it. One
  // minus brings the count from 5 to 4, and one nut is left.
  window->self.find<button>("btn_sell_ok").on_click();
  EXPECT_EQ(labels_to_the_end(), "SOLD");
  EXPECT_EQ(held(NUTS1), 1);
}

TEST_F(script_dialogs, selling_turns_through_the_kinds_and_keeps_the_count_within_what_is_held) {
  held(GOLD) = 0;
  held(KASEKI) = 0;
  held(SHIELD1) = 2;
  player().equip1 = SHIELD1;
  open("[PANEL_SELL:3|KASEKI|SHIELD1|NONE]");
  push("btn_sell_ok");
  EXPECT_TRUE(game->shows_text("もってない"));
  // Three changes go from KASEKI to SHIELD1, back and to SHIELD1 again, as NONE is no stop. Of the
  // two held, the first minus leaves 1 and the second changes nothing.
  for (const char* name :
       {"btn_sell_change", "btn_sell_change", "btn_sell_change", "btn_sell_minus", "btn_sell_minus"}) {
    push(name);
  }
  EXPECT_TRUE(game->shows_text(fmt::format("1個を {}Gで売る", 3 * price(SHIELD1))));
  for (const char* name : {"btn_sell_plus", "btn_sell_plus", "btn_sell_ok"}) push(name);
  EXPECT_EQ(labels_to_the_end(), "SOLD");
  EXPECT_EQ(held(SHIELD1), 0);
  EXPECT_EQ(held(GOLD), 2 * 3 * price(SHIELD1));
  EXPECT_EQ(player().equip1, NONE);
}

TEST_F(script_dialogs, crafting_needs_the_materials_and_room_for_all_that_is_made) {
  held(GOLD) = 300;
  held(SWORD1) = 8;
  player().equip2 = SWORD1;
  EXPECT_EQ(result_of("[PANEL_FACTORY]", {"btn_factory_previous", "btn_factory_next", "pf_btn_factory1"}), "NG");
  EXPECT_EQ(data1().get_item1, SWORD4);
  held(SLINGSHOT) = 98;
  EXPECT_EQ(result_of("[PANEL_FACTORY]", {"btn_factory_previous", "pf_btn_factory1"}), "OVER_NG");
  // Two are made at once: 98 would become 100 and is refused, 97 becomes 99 and passes.
  held(SLINGSHOT) = 97;
  EXPECT_EQ(result_of("[PANEL_FACTORY]", {"pf_btn_factory1"}), "OK");
  EXPECT_EQ(std::tuple(held(SLINGSHOT), held(GOLD), held(SWORD1), player().equip2), std::tuple(99, 200, 0, NONE));

  data1().factory_page = 5;
  EXPECT_EQ(result_of("[PANEL_FACTORY]", {"btn_factory_next", "btn_factory_cansel"}), "CANSEL");
  EXPECT_EQ(data1().factory_page, 5);
}

TEST_F(script_dialogs, a_question_wraps_after_its_last_text) {
  const char* change = "btn_ask_change";
  EXPECT_EQ(result_of("[PANEL_ASK:a|b]", {change, change, change, "btn_ask_ok"}), "b");
  EXPECT_EQ(result_of("[PANEL_ASK:a|b|c|d]", {change, change, change, "btn_ask_ok"}), "d");
  EXPECT_EQ(result_of("[PANEL_ASK:a|b|c|d]", {change, change, change, change, "btn_ask_ok"}), "a");
}

TEST_F(script_dialogs, the_kings_name_is_shown_as_typed) {
  player().treasure[ANCIENT_CROWN] = 1;
  start("[INPUT][LB:入力完了]PNAME[LB:said][ENTER]");
  game->step(30);
  game->type("{evname<");
  push("btn_input_ok");
  frames_until_label("said");
  EXPECT_EQ(page(), "{evname<王\n");
}

}  // namespace
}  // namespace orvanta
