// The real game is killed while it saves.
#include <gmock/gmock.h>

#include <thread>

#include "support/child_process.h"
#include "support/saved_game.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

constexpr int kills = 200;
constexpr int marked_block = 0;

// Each save carries its number twice, once in the player record and once in the areas.
std::string numbered_save(int number) {
  return fmt::format("set {{\"mist_count\":{0}}}\nplace {1} BOXGOLD1 {0}\nfocus 0\nfocus 1\n", number, marked_block);
}

TEST(nothing_lost, every_restart_after_a_kill_finds_one_whole_save) {
  const temp_folder folder;
  save_seasoned_game(saving_in(folder.path()));
  random_source random(1);
  // The number never starts over: a round uses 51 of them, so the first round confirms 1 and
  // floods with 2 to 51, and the next confirms 52. A save left from an earlier round is therefore
  // too low to pass.
  int number = 0;

  for (int kill = 0; kill < kills; ++kill) {
    child_process playing({built_program("orvanta_drive"), "--save", folder.path()});
    playing.send("step 200\n" + numbered_save(++number));
    // Five answers match the five lines sent: the step and the four lines of numbered_save.
    // Nothing of the flood is sent until they are read.
    for (int answer = 0; answer < 5; ++answer) ASSERT_EQ(playing.next_line(), R"({"ok":true})");
    const int surely_saved = number;

    std::string nothing_but_saving;
    for (int i = 0; i < 50; ++i) nothing_but_saving += numbered_save(++number);
    playing.send(nothing_but_saving);
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 20'000)));
    playing.signal(SIGKILL);
    ASSERT_EQ(playing.exit_status(), -1);

    driver restarted(saving_in(folder.path()));
    const data& found = restarted.data1();
    ASSERT_THAT(take_faults(restarted), testing::IsEmpty());
    ASSERT_GE(found.player1.mist_count, surely_saved);
    // A file mixing two saves would show two different numbers here.
    ASSERT_EQ(found.current_area().block[marked_block].ev_param, found.player1.mist_count) << "kill " << kill;
  }
}

}  // namespace
}  // namespace orvanta
