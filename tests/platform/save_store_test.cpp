/*
 * Puts saves through full disks, kills, damaged files and a second copy of the game, and checks
 * that what was stored is either whole or kept aside. The fixture opens stores on one temporary
 * folder and counts logged errors. Only one store may hold a folder, so a test must let go of one
 * before it opens the next. The background writer is tested without a disk: semaphores hold its
 * first commit so that the order of events is certain.
 */
#include "platform/store/save_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <semaphore>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"
#include "platform/store/background_writer.h"
#include "platform/store/database.h"
#include "platform/store/memory_save_store.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class saving : public testing::Test {
 protected:
  // Called as open()->write(...), the store closes at the end of the statement and frees the
  // folder for the next one.
  std::unique_ptr<save_store> open() { return open_save_store(folder.path(), log); }

  // Far larger than the disk limit used below, and big enough for a write to be interrupted
  // midway.
  const std::string large = std::string(800'000, 'x');
  temp_folder folder;
  int errors = 0;
  // The comparison adds 1 for an error and 0 for other levels.
  logger log{[this](log_level level, std::string_view) { errors += level == log_level::error; }};
};

TEST_F(saving, values_outlast_the_store_in_a_folder_made_for_them) {
  ASSERT_TRUE(open_save_store(folder / "a/b", log)->write({{"player", "王"}, {"map", large}, {"empty", ""}}));
  const auto store = open_save_store(folder / "a/b", log);
  EXPECT_EQ(store->read("player"), "王");
  // Compared inside EXPECT_TRUE so that a failure does not print 800,000 characters.
  EXPECT_TRUE(store->read("map") == large);
  EXPECT_EQ(store->read("empty"), "");
  // A key never written reads as nullopt, unlike one that holds an empty text.
  EXPECT_EQ(store->read("other"), std::nullopt);
  EXPECT_EQ(errors, 0);
}

TEST_F(saving, a_full_disk_is_reported_and_leaves_the_whole_old_save) {
  const auto store = open();
  ASSERT_TRUE(store->write({{"player", "old"}, {"map", "old"}}));
  {
    const disk_limit full(100'000);
    // The short value alone would fit, but the entries of one write stand or fall together, so
    // "player" must stay old as well.
    EXPECT_FALSE(store->write({{"player", "new"}, {"map", large}}));
  }
  EXPECT_EQ(store->read("player"), "old");
  EXPECT_TRUE(store->write({{"player", "new"}, {"map", large}}));
}

TEST_F(saving, a_kill_at_any_moment_leaves_the_keys_of_one_save) {
  // The map starts with the same number as the player, so keys from two different saves would not
  // match.
  ASSERT_TRUE(open()->write({{"player", "0"}, {"map", "0" + large}}));
  for (int round = 0; round < 12; ++round) {
    int saved_once[2];
    ASSERT_EQ(pipe(saved_once), 0);
    const pid_t game = fork();
    if (game == 0) {
      const auto store = open();
      for (int n = 1; store->write({{"player", std::to_string(n)}, {"map", std::to_string(n) + large}}); ++n) {
        // Closing the pipe tells the parent that the first save is complete.
        if (n == 1) close(saved_once[1]);
      }
      // Leaves at once, so the forked copy runs no further tests and none of the parent's
      // clean-up.
      _exit(1);
    }
    // The read below returns 0 only when no write end is open, so the parent must close its own or
    // wait for ever.
    close(saved_once[1]);
    char nothing;
    EXPECT_EQ(read(saved_once[0], &nothing, 1), 0);
    close(saved_once[0]);
    // The delay grows from 0 to 7.7 milliseconds over the rounds, so the kill falls at different
    // points of a save.
    usleep(round * 700);
    kill(game, SIGKILL);
    // Waits until the process is really gone, as it holds the folder until then.
    waitpid(game, nullptr, 0);

    const auto store = open();
    EXPECT_NE(store->read("player"), "0");
    EXPECT_TRUE(store->read("map") == store->read("player").value() + large);
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(saving, a_file_that_is_no_sound_database_is_kept_aside_each_time) {
  ASSERT_TRUE(open()->write({{"map", large}}));
  // Keeps the true beginning of the database but loses most of its more than 800,000 bytes.
  const std::string cut_short = read_file(folder / "save.db")->substr(0, 20'000);
  for (const std::string& bytes : {std::string(5000, '?'), cut_short}) {
    folder.write("save.db", bytes);
    const auto store = open();
    EXPECT_EQ(store->read("map"), std::nullopt);
    EXPECT_TRUE(store->write({{"map", "fresh"}}));
  }
  EXPECT_TRUE(read_file(folder / "save.db.unreadable") == std::string(5000, '?'));
  // The second damaged file gets a number and does not replace the first.
  EXPECT_TRUE(read_file(folder / "save.db.unreadable.1") == cut_short);
  EXPECT_EQ(errors, 2);
}

TEST_F(saving, a_database_of_another_shape_is_kept_aside) {
  // A sound database, but its table lacks the expected columns. It is closed at the end of the
  // statement, before the store opens the file.
  database(folder / "save.db").run("CREATE TABLE store(other)");
  EXPECT_TRUE(open()->write({{"map", "fresh"}}));
  EXPECT_TRUE(read_file(folder / "save.db.unreadable"));
}

TEST_F(saving, a_second_copy_of_the_game_is_turned_away_until_the_first_ends) {
  auto first = open();
  ASSERT_TRUE(first->write({{"player", "mine"}}));
  EXPECT_THAT([&] { open(); }, ThrowsMessage<fatal_error>(HasSubstr("another copy")));
  first.reset();
  EXPECT_EQ(open()->read("player"), "mine");
}

TEST_F(saving, an_unusable_folder_is_named) {
  const std::string file = folder.write("file", "");
  std::filesystem::create_directories(folder / "odd/save.db");
  // In turn: a file in place of the folder, a path below a file, a folder whose save.db is itself
  // a folder, and a place where no file can be created.
  for (const std::string& path : {file, file + "/below", folder / "odd", std::string("/proc/self")}) {
    EXPECT_THAT([&] { open_save_store(path, log); }, ThrowsMessage<fatal_error>(HasSubstr(path)));
  }
}

TEST_F(saving, no_unreadable_value_is_ever_lost) {
  memory_save_store store;
  store.values["map"] = "first";
  store.keep_aside("map");
  // Keeping the same value aside twice makes one copy, and a missing key makes none.
  store.keep_aside("map");
  store.keep_aside("missing");
  EXPECT_EQ(store.values, (decltype(store.values){{"map", "first"}, {"map.unreadable", "first"}}));

  store.values["map"] = "second";
  store.full = true;
  // No copy can be made while the store is full. The later write of "map" must therefore set
  // "second" aside before "fresh" replaces it. The newest copy takes the plain name and the older
  // one moves to .1.
  store.keep_aside("map");
  store.full = false;
  ASSERT_TRUE(store.write({{"map", "fresh"}}));
  EXPECT_EQ(store.values,
            (decltype(store.values){{"map", "fresh"}, {"map.unreadable", "second"}, {"map.unreadable.1", "first"}}));
}

// Names each write, and tells how it went and whether the answer came on the thread that handed it over.
class answers {
 public:
  background_writer::answer to(std::string write) {
    // The function holds a pointer to this object, which must stay alive for as long as answers
    // may still be given.
    return [this, write, handed_over_on = std::this_thread::get_id()](const save_result& result) {
      const bool same_thread = std::this_thread::get_id() == handed_over_on;
      told.push_back(write + (result ? " saved" : " failed: " + result.error) + (same_thread ? "" : " elsewhere"));
    };
  }

  std::vector<std::string> told;
};

TEST(writing_in_the_background, saves_keep_their_order_and_one_not_begun_takes_in_the_newer_values) {
  std::binary_semaphore begun(0);
  std::binary_semaphore go_on(0);
  std::vector<std::vector<save_entry>> committed;
  // Runs on the writer's thread. The first commit reports that it has begun and waits for leave to
  // go on; later ones fail.
  background_writer writer([&](const std::vector<save_entry>& entries) {
    committed.push_back(entries);
    if (committed.size() > 1) return save_result{"the disk is full"};
    begun.release();
    go_on.acquire();
    return save_result{};
  });
  answers saves;

  writer.write({{"player", "1"}, {"map", "1"}}, saves.to("first"));
  // From here on the first commit has its entries, so the next two writes cannot be merged into
  // it.
  begun.acquire();
  writer.write({{"player", "2"}, {"map", "2"}}, saves.to("second"));
  // Joins the write still waiting: player 3 replaces 2, map keeps 2 and rumours is added, which
  // makes one commit out of two writes.
  writer.write({{"player", "3"}, {"rumours", "3"}}, saves.to("third"));
  writer.answer_finished();
  EXPECT_THAT(saves.told, IsEmpty());

  go_on.release();
  // Returns once everything is committed and answered, so committed can be read without a lock.
  // The answers run on this thread, or they would end in "elsewhere".
  writer.finish();
  EXPECT_THAT(committed, ElementsAre(std::vector<save_entry>{{"player", "1"}, {"map", "1"}},
                                     std::vector<save_entry>{{"player", "3"}, {"map", "2"}, {"rumours", "3"}}));
  // Both merged writes get an answer of their own, with the result of the commit they shared.
  EXPECT_THAT(saves.told,
              ElementsAre("first saved", "second failed: the disk is full", "third failed: the disk is full"));
}

TEST(writing_in_the_background, an_end_waits_for_the_commit_under_way_and_the_one_after_it) {
  std::binary_semaphore begun(0);
  std::binary_semaphore go_on(0);
  std::vector<std::string> committed;
  answers saves;
  std::jthread disk;  // Outlives the writer.
  {
    background_writer writer([&](const std::vector<save_entry>& entries) {
      // Only the first commit waits; the one after it finds the list filled and runs straight
      // through.
      if (committed.empty()) {
        begun.release();
        go_on.acquire();
      }
      committed.push_back(entries.at(0).value);
      return save_result{};
    });
    writer.write({{"player", "1"}}, saves.to("first"));
    begun.acquire();
    writer.write({{"player", "2"}}, saves.to("second"));
    // The first commit goes on only once the writer is ending.
    disk = std::jthread([&] {
      std::this_thread::sleep_for(50ms);
      go_on.release();
    });
  }
  EXPECT_THAT(committed, ElementsAre("1", "2"));
  // Destroying the writer stores what is waiting but gives no answers, unlike finish.
  EXPECT_THAT(saves.told, IsEmpty());
}

}  // namespace
}  // namespace orvanta
