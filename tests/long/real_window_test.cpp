// The shipped program in a real window, under Xvfb, played with xdotool.
#include <gmock/gmock.h>

#include <thread>

#include "support/saved_game.h"
#include "support/temp_folder.h"
#include "support/windowed_game.h"

// Last, because it defines plain words such as None as macros.
#include <X11/Xlib.h>

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

struct real_window : testing::Test {
  // As a window manager's close button does.
  void close_window(const windowed_game& game) const {
    Display* connection = XOpenDisplay(display.name().c_str());
    ASSERT_TRUE(connection);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(game.window_id()),
                             .message_type = XInternAtom(connection, "WM_PROTOCOLS", false),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", false));
    XSendEvent(connection, event.xclient.window, false, NoEventMask, &event);
    XCloseDisplay(connection);
  }

  temp_folder folder;
  virtual_display display;
};

void expect_clean_exit(windowed_game& game) {
  game.read_log(1min);
  EXPECT_EQ(game.exit_status(), 0);
  EXPECT_THAT(game.log, Each(Not(HasSubstr(" error "))));
}

// Where the first answer to the king and the tutorial's button lie, learnt by playing the same opening in the driver.
std::vector<vec2> opening_buttons() {
  driver rehearsal;
  vec2 answer{0};
  for (int taps = 0; taps < 3000; ++taps) {
    for (const reachable_button& each : rehearsal.buttons()) {
      if (each.name == "btn_enter") return {answer, each.centre};
      if (each.name == "btn_select1") answer = each.centre;
    }
    rehearsal.tap(answer);
  }
  return {};
}

// Opening a block logs a line that is nothing but the name of its event.
bool tells_of_an_opened_block(const std::string& line) {
  const std::string_view level = " trace ";
  const std::size_t at = line.find(level);
  return at != line.npos && parse_enum<event_type>(line.substr(at + level.size()));
}

TEST_F(real_window, a_new_game_is_clicked_from_the_title_into_the_first_area) {
  const std::vector<vec2> buttons = opening_buttons();
  ASSERT_EQ(buttons.size(), 2u);
  windowed_game game(display, folder.path());
  game.stretch();

  const auto opened_a_block = [&] { return std::ranges::any_of(game.log, tells_of_an_opened_block); };
  for (int round = 0; round < 1000 && !opened_a_block(); ++round) {
    for (const vec2 point : {buttons[0], buttons[1], vec2{pos_vec(round % block_count)}}) {
      game.click(point);
      game.read_log(20ms);
    }
  }
  EXPECT_TRUE(opened_a_block());
  game.signal(SIGTERM);
  expect_clean_exit(game);
  // The key to the player's account, which the game logged in with, appears in none of its lines.
  const std::string identifier = read_file(folder / "device_id").value_or("");
  ASSERT_THAT(identifier, testing::SizeIs(32));
  EXPECT_THAT(game.log, Each(Not(HasSubstr(identifier))));
}

TEST_F(real_window, closing_the_window_saves_a_game_in_progress) {
  // An hour that turned in mid-test would cover the screen with mist.
  while (to_civil(real_clock().now()).minute == 59) std::this_thread::sleep_for(1s);
  const driver_options now = saving_in(folder.path(), real_clock().now());
  save_seasoned_game(now);
  windowed_game game(display, folder.path());
  game.stretch();

  // Looking into the shop draws its offers, which nothing saves by itself.
  constexpr vec2 shop_tab{256, -520};
  for (int i = 0; i < 150; ++i) {
    game.click(shop_tab);
    game.read_log(100ms);
  }
  close_window(game);
  expect_clean_exit(game);

  const driver restarted(now);
  EXPECT_EQ(restarted.data1().player1.shop_hour, restarted.data1().player1.hour_of_map_renew);
}

}  // namespace
}  // namespace orvanta
