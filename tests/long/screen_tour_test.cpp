// A walk past every screen, overlay, dialog and panel of the game at three screen shapes. Each place must show its
// texts whole, offer the buttons that belong to it, and log no error or missing picture on the way.
// With ORVANTA_TOUR_SHOTS set to a folder, a picture of each place is written there, for a person to look at.
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "script/script_message.h"
#include "script/widgets/script_btn_treasure.h"
#include "support/rummaging.h"
#include "support/travelling.h"

namespace orvanta {
namespace {

using enum item_type;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// The block that meet and the ending sight place their event on and then tap; both steps must use
// the same one.
constexpr int spot = 26;

// Declared ahead because sight::reach takes a tour, while the tour itself is defined further down.
class tour;

// One stop of the walk. The name labels failures and becomes part of the picture's file name, and
// reach has to bring up the place from nothing, since no stop may count on the one before it. An
// empty usable list means that no button is demanded there, while texts and faults are still
// checked.
struct sight {
  std::string name;
  std::function<AssertionResult(tour&)> reach;
  // The buttons that a player must be able to press there.
  std::vector<std::string> usable;
};

// One instance serves a whole walk at one screen shape, and its game is replaced whenever a sight
// opens a new one. The members are public because the sights are lambdas outside the class that
// call the helpers and reach into the game directly.
class tour : public testing::TestWithParam<screen_size> {
 public:
  // Whatever screen the caller's options carry is overwritten by the shape under test; the other
  // options pass through. The returned reference, and any taken from the earlier game, ends with
  // the next call, because the old driver is destroyed when the new one is assigned.
  driver& open(const driver_options& chosen = {}) {
    driver_options options = chosen;
    options.screen = GetParam();
    game = std::make_unique<driver>(options);
    return *game;
  }

  // A player past the tutorial, with something of everything in the bag.
  driver& open_seasoned(const driver_options& chosen = {}) {
    open(chosen);
    data& data1 = game->data1();
    data1.timediff_main = std::chrono::hours(9);
    data1.data_renew_in_mist();
    player_status& player = data1.player1;
    player.progress = game_progress::PLAY;
    // Later sights lean on this stock: the item box sights fail if NUTS1 or ANIMALNOTE cannot be
    // picked, and the panel for several kinds sells NUTS1, SWORD1 and SHIELD1. Gold comes to 5000,
    // the two coins to 100 each and the rest to 3 each.
    for (const item_type item :
         {GOLD, COIN_EVIL, COIN_FROG, NUTS1, KASEKI, KEY_SILVER, SWORD1, SHIELD1, RADAR_ITEM, ANIMALNOTE}) {
      player.item_have[item] = item == GOLD ? 5000 : item == COIN_EVIL || item == COIN_FROG ? 100 : 3;
    }
    // A treasure is entered twice, as an item held and with its level from the item table.
    // ANCIENT_BOOK is left out on purpose of contrast: the treasure button sight shows it beside
    // the ANCIENT_BOOTS given here.
    for (const item_type treasure : {ANCIENT_BOOTS, ANCIENT_CROWN}) {
      player.item_have[treasure] = 1;
      player.treasure[treasure] = data1.item_p[treasure].treasure_lv;
    }
    player.animal[0] = player.animal[3] = 1;
    return *game;
  }

  // Begins with a fresh seasoned game, so a sight that changes the data or the bag must do so
  // after this call, or its change is lost with the old game.
  AssertionResult on_map() {
    open_seasoned();
    if (auto reached = reach_map(*game); !reached) return reached;
    game->step(60);
    return AssertionSuccess();
  }

  // Like on_map, this replaces the game, so changes to the player belong after it. The area is
  // cleared before it is entered, and meet then puts its own event on a block.
  AssertionResult in_area() {
    open_seasoned();
    clear_area(*game);
    return enter_area(*game);
  }

  // Presses the way there, one button after another, letting each screen come to rest.
  AssertionResult through(const std::vector<std::string>& presses) {
    // An empty list succeeds at once, which is how the plain world map is reached with menu({}). A
    // button that does not become ready ends the walk there, and its failure is handed back.
    for (const std::string& name : presses) {
      if (auto pressed = press_when_ready(*game, name); !pressed) return pressed;
      game->step(70);
    }
    return AssertionSuccess();
  }

  // Waits until the event's words are all out, or it asks for a choice, a command or a key.
  AssertionResult event_at_rest() {
    const auto waits = [&] {
      // The cursor may not exist yet, so the pointer is tested before it is asked whether it is
      // shown. The two buttons cover events that stop at a battle command or a choice instead of
      // at the cursor.
      const object* cursor = game->played().stage1.find_object("wait_cursor");
      return (cursor && cursor->shown()) || game->can_press("btn_attack") || game->can_press("btn_select1");
    };
    // Two waits in turn, so that a failure tells whether the event never began, within 300, or
    // began and never paused, within 900. Checking only for the pause could also be satisfied by
    // something on the screen before the event.
    if (!game->step_until([&] { return game->has_scene("event"); }, 300)) return AssertionFailure() << "no event began";
    if (!game->step_until(waits, 900)) return AssertionFailure() << "the event never paused for the player";
    game->step(30);
    return AssertionSuccess();
  }

  // Starts from a fresh area, places the event on the spot and taps it, then waits for the first
  // pause. The battle and dialog helpers build on this and read on from there.
  AssertionResult meet(event_type event, int param = 0) {
    if (auto entered = in_area(); !entered) return entered;
    game->place(spot, event, param);
    tap_block(*game, spot);
    return event_at_rest();
  }

  // Reads on to the first command of the battle, and fights that many turns first.
  AssertionResult battle(event_type enemies, int turns = 0) {
    if (auto met = meet(enemies); !met) return met;
    const auto commands = [&] { return game->can_press("btn_attack"); };
    // The loop runs once more than there are turns, and the last pass only reads. With turns at 0
    // it reads to the commands and attacks never; with 4 it reads five times and attacks four
    // times, ending with the commands up again.
    for (int turn = 0; turn <= turns; ++turn) {
      if (auto read = tap_through_messages(*game, commands); !read) return read;
      if (turn < turns) game->press("btn_attack");
    }
    game->step(30);
    return AssertionSuccess();
  }

  // Meets someone and reads on until the dialog with that button is up.
  AssertionResult meet_dialog(event_type event, int param, std::string_view button, int answer = 0) {
    if (auto met = meet(event, param); !met) return met;
    // Reading stops as soon as the button can be pressed. The answer is handed on for choices met
    // on the way, and the button itself is not pressed, so the dialog stays up for the checks.
    if (auto read = tap_through_messages(
            *game, [&] { return game->can_press(button); }, answer);
        !read)
      return read;
    game->step(40);
    return AssertionSuccess();
  }

  // A message window of the field, alone, running the script.
  AssertionResult dialog(std::string_view script) {
    if (auto entered = in_area(); !entered) return entered;
    data& data1 = game->data1();
    object& made = game->played().stage1.instantiate("prefab/pf_message");
    made.set_sorting("UI_SUBWIN", 0);
    made.position.y = data1.pos_standard_under.y + data1.pos_message_y;
    // The caller gives only the middle of the script; the opening, the end label and the closing
    // are wrapped around it here. A panel or input command in that middle is what the sight then
    // looks at.
    made.get<script_message>().add_text("[OPEN:0]" + std::string(script) + "[LB:end][CLOSE]");
    game->step(60);
    return AssertionSuccess();
  }

  // Runs a radar from the map until it has found something, and lets the news settle for that many frames.
  AssertionResult radar_finds(int frames) {
    if (auto reached = on_map(); !reached) return reached;
    // The seasoned bag holds no SRADAR_ITEM, so it is added here, after on_map has made the game
    // and before the box is opened.
    game->data1().player1.item_have[SRADAR_ITEM] = 3;
    if (auto opened = through({"btn_itembox"}); !opened) return opened;
    if (auto used = use_from_box(*game, SRADAR_ITEM); !used) return used;
    if (auto closed = through({"btn_close"}); !closed) return closed;
    const auto& pool = game->played().voice1.voicepool;
    // The search is made afresh at each call, because the pool can change while the game steps and
    // an iterator kept from an earlier frame could be stale.
    const auto found = [&] {
      return std::ranges::find_if(pool,
                                  [](const voice_data& each) { return each.form == voice_form::TALK && each.disp; });
    };
    if (!game->step_until([&] { return found() != pool.end(); }))
      return AssertionFailure() << "the radar found nothing";
    // Noted before the extra frames run, while the entry is known to be there. The sight of the
    // rumoured area's window reads it afterwards.
    rumoured_area = found()->area;
    game->step(frames);
    return AssertionSuccess();
  }

  // The page of the mist show that offers this button.
  AssertionResult mist_page(int page) {
    if (auto reached = on_map(); !reached) return reached;
    wind_clock_to_hour(*game);
    // Page 0 presses nothing, page 2 presses btn_skip twice. Each press waits for the button to be
    // ready, so the pages are turned one at a time.
    for (int turned = 0; turned < page; ++turned) {
      if (auto pressed = press_when_ready(*game, "btn_skip"); !pressed) return pressed;
    }
    // Either button counts as the page asking for a touch, since a page may offer btn_bonus1
    // instead of btn_skip.
    const auto asks = [&] { return game->can_press("btn_skip") || game->can_press("btn_bonus1"); };
    if (!game->step_until(asks, 900)) return AssertionFailure() << "the page never asked for a touch";
    game->step(60);
    return AssertionSuccess();
  }

  // Empty until open is called; every helper that uses it therefore has to come after one that
  // opens a game.
  std::unique_ptr<driver> game;
  int rumoured_area = 0;
};

// Gives for example 640x1136. It names both the picture folder and the test instance, and
// GoogleTest allows only letters, digits and underscores in the latter, so the separator cannot be
// a dash or a space.
std::string screen_name(const screen_size& size) {
  return fmt::format("{}x{}", size.width, size.height);
}

// The look of each kind of event, each battle size and every special place.
void add_events(std::vector<sight>& sights, const data& tables) {
  // The param is read in two ways: for the battles below it is the number of turns to fight first,
  // for the meetings it is the parameter placed with the event. CHIKEI_TOUZOKU with 4 thus means
  // four attacks before the checks.
  struct placed_event {
    const char* name;
    event_type event;
    int param = 0;
  };
  const placed_event battles[] = {
      {"battle of one", event_type::DEVIL1},     {"battle of two", event_type::DEVILGP1},
      {"battle of three", event_type::DEVILGP2}, {"thieves who call for help", event_type::CHIKEI_TOUZOKU, 4},
      {"battle of five", event_type::DEVILGP3},  {"the witch and her pots", event_type::CHIKEI_HILL_MAJO},
      {"the idol", event_type::CHIKEI_JASHIN1},
  };
  for (const auto& fight : battles) {
    // The lambda holds its own copy of the fight. The array is local to this function and gone by
    // the time the tour calls the lambda, so capturing by reference would leave it dangling.
    sights.push_back({fight.name,
                      [=](tour& at) { return at.battle(fight.event, fight.param); },
                      {"btn_attack", "btn_item_box", "btn_run"}});
  }
  const placed_event meetings[] = {
      {"animal", event_type::ANIMAL, 3},
      {"person", event_type::HUMAN, 1},
      {"gold", event_type::BOXGOLD1, 13},
      {"chest", event_type::BOXCOM1},
  };
  for (const auto& meeting : meetings) {
    sights.push_back({meeting.name, [=](tour& at) { return at.meet(meeting.event, meeting.param); }});
  }
  // New event types whose table entry has the class event_special join the walk by themselves,
  // named after their enumerator. They demand no buttons.
  for (const event_type place : enum_values<event_type>) {
    if (tables.event_p[place].class_name != "event_special") continue;
    sights.push_back({std::string(enum_name(place)), [=](tour& at) { return at.meet(place); }});
  }
}

const std::vector<std::string> menu_row = {"btn_other", "btn_voice", "btn_map", "btn_hint", "btn_shop"};

// Works on its own copy and appends the shared row, so two names come back as seven and menu_row
// stays as it was.
std::vector<std::string> with_menu_row(std::vector<std::string> names) {
  names.insert(names.end(), menu_row.begin(), menu_row.end());
  return names;
}

std::vector<sight> sights(const data& tables) {
  // Builds a reach function that keeps its own copy of the presses, because it runs long after
  // this call has returned. It starts on the map; field_menu does the same from within an area.
  const auto menu = [](std::vector<std::string> presses) {
    return [=](tour& at) {
      if (auto reached = at.on_map(); !reached) return reached;
      return at.through(presses);
    };
  };
  const auto field_menu = [](std::vector<std::string> presses) {
    return [=](tour& at) {
      if (auto entered = at.in_area(); !entered) return entered;
      return at.through(presses);
    };
  };
  // Uses open rather than open_seasoned, so the messages of a new game are there to be read.
  // Tapping goes on until the given words are on the screen.
  const auto new_game_until = [](std::function<bool(driver&)> there) {
    return [=](tour& at) {
      driver& game = at.open();
      return tap_through_messages(game, [&] { return there(game); });
    };
  };
  std::vector<sight> all = {
      {"title",
       [](tour& at) {
         driver& game = at.open_seasoned();
         game.step(20);
         return AssertionSuccess();
       }},
      {"a new game's first words", new_game_until([](driver& game) { return game.shows_text("よくきたね"); })},
      {"opening talk", new_game_until([](driver& game) { return game.shows_text("ほほほ"); })},
      {"tutorial", new_game_until([](driver& game) { return game.shows_text("しげみをタップして"); })},
      {"field", [](tour& at) { return at.in_area(); }, with_menu_row({"btn_itembox", "btn_sound"})},
      {"field message", [](tour& at) { return at.meet(event_type::CATWHITE); }},
      {"gold shop",
       [](tour& at) { return at.meet_dialog(event_type::HUMAN, 1, "btn_buy_cansel"); },
       {"pf_btn_buy1", "pf_btn_buy2", "pf_btn_buy3", "btn_buy_cansel"}},
      {"frog coin shop",
       [](tour& at) { return at.meet_dialog(event_type::SHOPFROG, 0, "btn_buy_cansel"); },
       {"btn_buy_cansel"}},
      {"selling",
       [](tour& at) { return at.meet_dialog(event_type::HUMAN, 15, "btn_sell_cansel"); },
       {"btn_sell_minus", "btn_sell_plus", "btn_sell_ok", "btn_sell_cansel"}},
      {"selling several kinds",
       [](tour& at) { return at.dialog("[PANEL_SELL:3|NUTS1|SWORD1|SHIELD1]"); },
       {"btn_sell_change", "btn_sell_minus", "btn_sell_plus", "btn_sell_ok", "btn_sell_cansel"}},
      {"crafting",
       [](tour& at) { return at.meet_dialog(event_type::CHIKEI_FACTORY, 0, "btn_factory_cansel"); },
       {"btn_factory_previous", "btn_factory_next", "pf_btn_factory1", "btn_factory_cansel"}},
      {"question",
       [](tour& at) { return at.meet_dialog(event_type::TALKTREE, 0, "btn_ask_ok"); },
       {"btn_ask_change", "btn_ask_ok"}},
      {"question of four answers",
       [](tour& at) { return at.dialog("[PANEL_ASK:森へ行く|村へ帰る|もう少し考える|王さまに聞く]"); },
       {"btn_ask_change", "btn_ask_ok"}},
      {"name input", [](tour& at) { return at.dialog("[INPUT]"); }, {"btn_input_ok"}},
      {"notice banner",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         at.game->played().announcer.show_notice("3個の発見がありました");
         at.game->step(40);
         return AssertionSuccess();
       }},
      {"treasure button",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         object& shown = at.game->played().main1.canvas4voice.instantiate("prefab/pf_btn_treasure");
         shown.get<script_btn_treasure>().setting(ANCIENT_BOOTS);
         object& unknown = at.game->played().main1.canvas4voice.instantiate("prefab/pf_btn_treasure");
         unknown.get<script_btn_treasure>().setting(ANCIENT_BOOK);
         // Moved down so that the two buttons do not lie on top of each other.
         unknown.position.y = -200;
         at.game->step(10);
         return AssertionSuccess();
       }},
      {"world map", menu({}), with_menu_row({"btn_itembox", "btn_sound"})},
      {"world map from afar",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         // Two fingers close in from 400 apart to 100, 10 nearer on each side per frame, over 16
         // frames. The movement has to be spread over steps for the game to see it as a pinch.
         for (float reach = 200; reach >= 50; reach -= 10) {
           at.game->touch({{-reach, 0}, {reach, 0}});
           at.game->step();
         }
         // An empty list of touches lifts both fingers, so the map can come to rest before it is
         // checked.
         at.game->touch({});
         at.game->step(60);
         return AssertionSuccess();
       },
       with_menu_row({"btn_itembox", "btn_sound"})},
      {"area window",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         return open_area_window(*at.game, at.game->data1().player1.area);
       },
       {"btn_look", "btn_close"}},
      {"window of the next area",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         return open_area_window(*at.game, at.game->data1().player1.area + 1);
       },
       {"btn_walk", "btn_boots", "btn_close"}},
      {"rumour banner", [](tour& at) { return at.radar_finds(30); }},
      {"rumours on the map", [](tour& at) { return at.radar_finds(300); }, with_menu_row({"btn_radar_stop"})},
      {"rumour list with finds",
       [](tour& at) {
         if (auto found = at.radar_finds(300); !found) return found;
         return at.through({"btn_voice"});
       },
       menu_row},
      {"window of a rumoured area",
       [](tour& at) {
         if (auto found = at.radar_finds(300); !found) return found;
         // The area is read when the sight runs, after radar_finds has set it, and not when the
         // list is built.
         return open_area_window(*at.game, at.rumoured_area);
       },
       {"btn_close"}},
  };
  const struct {
    const char* name;
    window_type layout;
    const char* text1;
    const char* text2;
  } overlays[] = {
      {"message", window_type::MESSAGE, "まほうの風を使ったが\nなにもおこらなかった[ENTER]", ""},
      {"arrival", window_type::LOOK_OPENING, "ささやきの森", "たんさく開始"},
      {"arrival at a notable place", window_type::LOOK_OPENING_WITH_MESSAGE, "古代王の像", "たんさく開始"},
      {"out of the wind cave", window_type::LOOK_OPENING_WINDCAVE, "風のどうくつ", "たんさく開始"},
      {"area explored", window_type::TANSAKU_COMPLETE, "たんさく完了", "良いものはすべて発見"},
  };
  for (const auto& overlay : overlays) {
    all.push_back({fmt::format("text overlay: {}", overlay.name), [=](tour& at) {
                     if (auto entered = at.in_area(); !entered) return entered;
                     at.game->data1().set_submode_text(overlay.layout, overlay.text1, overlay.text2);
                     at.game->step(150);
                     return AssertionSuccess();
                   }});
  }
  for (int page = 0; page < 3; ++page) {
    all.push_back({fmt::format("mist show page {}", page + 1), [=](tour& at) { return at.mist_page(page); }});
  }
  const std::vector<sight> menus = {
      {"rumour list", menu({"btn_voice"}), menu_row},
      {"item box", menu({"btn_itembox"}), {"btn_close", "btn_treasure_tag"}},
      {"item box in the field", field_menu({"btn_itembox"}), {"btn_close", "btn_treasure_tag"}},
      {"treasures", menu({"btn_itembox", "btn_treasure_tag"}), {"btn_close", "btn_item_tag"}},
      {"an item picked in the box",
       [](tour& at) {
         if (auto entered = at.in_area(); !entered) return entered;
         at.game->data1().player1.health = 50;
         if (auto opened = at.through({"btn_itembox"}); !opened) return opened;
         if (!pick_in_box(*at.game, NUTS1)) return AssertionFailure() << "no nuts in the box";
         at.game->step(40);
         return AssertionSuccess();
       },
       {"btn_back", "btn_use", "btn_close"}},
      {"notebook",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         if (auto opened = at.through({"btn_itembox"}); !opened) return opened;
         if (!pick_in_box(*at.game, ANIMALNOTE)) return AssertionFailure() << "no notebook in the box";
         at.game->step(70);
         return AssertionSuccess();
       },
       {"btn_close"}},
      {"player sheet page 1", menu({"btn_data"}), {"btn_close", "btn_page_plus"}},
      {"player sheet page 2", menu({"btn_data", "btn_page_plus"}), {"btn_close", "btn_page_plus", "btn_page_minus"}},
      {"player sheet page 3", menu({"btn_data", "btn_page_plus", "btn_page_plus"}), {"btn_close", "btn_page_minus"}},
      {"hint book", menu({"btn_hint"}), menu_row},
      {"hint view", menu({"btn_hint", "hint0"}), {"btn_close"}},
      {"other menu", menu({"btn_other"}), menu_row},
      {"news",
       [](tour& at) {
         if (auto reached = at.on_map(); !reached) return reached;
         data& data1 = at.game->data1();
         // The entries are cleared first so that just the three below remain, and filled in before
         // btn_other opens the menu that shows them.
         data1.reset_news_parameter();
         const std::pair<news_type, const char*> entries[] = {
             {news_type::LIVE, "今夜8時から生放送！新しい宝物をお見せします"},
             {news_type::NORMAL, "冬のイベントが始まりました。森の奥で珍しい動物に会えるかも"},
             {news_type::REVIEW, "レビューを書いてくれるとうれしいです"}};
         for (int i = 0; const auto& [type, words] : entries) {
           data1.news_p[i] = {.type = type,
                              .tx_center = words,
                              .url1 = "https://example.com/news",
                              .year = 2026,
                              .month = 1,
                              .day = 1,
                              .hour = 9,
                              .datetime = *to_date_time({2026, 1, 1, 9})};
           ++i;
         }
         return at.through({"btn_other"});
       },
       with_menu_row({"btn_go0", "btn_go1"})},
      {"staff panel", menu({"btn_other", "btn_staff"}), {"btn_close"}},
      {"shop", menu({"btn_shop"}), menu_row},
      {"shop pot 1", menu({"btn_shop", "btn_pot0"}), {"btn_buy"}},
      {"shop pot 2", menu({"btn_shop", "btn_pot1"}), {"btn_buy"}},
      {"shop pot 3", menu({"btn_shop", "btn_pot2"}), {"btn_buy"}},
      {"volume screen", menu({"btn_sound"}), {"btn_close"}},
  };
  all.insert(all.end(), menus.begin(), menus.end());
  const std::vector<sight> panels = {
      {"connection error",
       [](tour& at) {
         driver& game = at.open_seasoned();
         game.server.set_reachable(false);
         game.step(600);
         const std::vector<std::string> faults = take_faults(game);
         const auto expected = [](const std::string& fault) { return fault.ends_with("the backend is unreachable"); };
         // The empty case is tested apart because all_of holds for an empty list, and an outage
         // that logs nothing must fail too. The faults are taken here because the test itself
         // accepts none after a sight is reached.
         if (faults.empty() || !std::ranges::all_of(faults, expected)) {
           return AssertionFailure() << "the outage was not the only fault: " << testing::PrintToString(faults);
         }
         return AssertionSuccess();
       },
       {"btn_retry"}},
      {"update required",
       [](tour& at) {
         driver& game = at.open_seasoned();
         game.device.version = "0.99.99";
         game.step(600);
         return AssertionSuccess();
       }},
      {"advert card",
       [](tour& at) {
         // The option has to be given when the game is made; open adds the screen shape to it and
         // keeps it otherwise.
         at.open_seasoned({.house_adverts = true});
         if (auto reached = reach_map(*at.game); !reached) return reached;
         if (!at.game->played().ads_cont1.ShowMovieAd()) return AssertionFailure() << "no advert card";
         at.game->step(30);
         return AssertionSuccess();
       },
       {"btn_skip_advert"}},
      {"ending",
       [](tour& at) {
         // Crowned before, so the king offers the ceremony again.
         if (auto entered = at.in_area(); !entered) return entered;
         at.game->data1().player1.event_clear_time[event_type::CHIKEI_KING] = 2;
         at.game->place(spot, event_type::CHIKEI_KING, 0);
         tap_block(*at.game, spot);
         if (auto ended = tap_through_messages(
                 *at.game, [&] { return at.game->has_scene("ending"); }, 1);
             !ended) {
           return ended;
         }
         at.game->step(240);
         return AssertionSuccess();
       }},
  };
  all.insert(all.end(), panels.begin(), panels.end());
  // The order of the list sets the numbers of the pictures, so a sight added in the middle shifts
  // all that follow.
  add_events(all, tables);
  return all;
}

TEST_P(tour, every_place_shows_its_texts_whole_and_its_buttons_within_reach) {
  const char* shots = std::getenv("ORVANTA_TOUR_SHOTS");
  // Each shape gets a folder of its own, since the file names are the same for all three and would
  // overwrite one another.
  const std::filesystem::path folder = shots ? std::filesystem::path(shots) / screen_name(GetParam()) : "";
  if (shots) std::filesystem::create_directories(folder);
  int number = 0;
  // This driver lends its event table while the list is built and may be gone once the loop runs,
  // so no sight may keep a reference to the tables.
  for (const sight& place : sights(driver().data1())) {
    SCOPED_TRACE(place.name);
    // Counted before the attempt, so a place that cannot be reached leaves a gap and the later
    // pictures keep their numbers.
    ++number;
    // A failure is recorded and the walk goes on, so one broken place does not hide the rest. The
    // checks below are skipped for it, as the game may stand anywhere or not exist.
    if (const AssertionResult reached = place.reach(*this); !reached) {
      ADD_FAILURE() << "could not reach it: " << reached.message();
      continue;
    }
    for (const shown_text& shown : game->texts()) EXPECT_FALSE(shown.overflow) << shown.text;
    std::vector<std::string> reachable;
    for (const reachable_button& each : game->buttons()) reachable.push_back(each.name);
    for (const std::string& name : place.usable) {
      EXPECT_THAT(reachable, testing::Contains(name)) << "out of reach";
    }
    EXPECT_THAT(take_faults(*game), testing::IsEmpty());
    if (shots) {
      // The 25th place, "text overlay: message", becomes 025_text_overlay_message.png: spaces turn
      // into underscores and the colon is dropped.
      std::string file = fmt::format("{:03}_{}.png", number, place.name);
      std::ranges::replace(file, ' ', '_');
      std::erase(file, ':');
      EXPECT_TRUE(game->shot((folder / file).string()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(shapes, tour,
                         testing::Values(screen_size{640, 1136}, screen_size{640, 1472}, screen_size{768, 1024}),
                         [](const auto& shape) { return screen_name(shape.param); });

}  // namespace
}  // namespace orvanta
