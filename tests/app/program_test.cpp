// The built programs, run as a user would run them.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <unordered_set>

#include "platform/store/json_reader.h"
#include "support/child_process.h"
#include "support/saved_game.h"
#include "support/temp_folder.h"
#include "support/test_stage.h"

namespace orvanta {
namespace {

using namespace testing;

// Each test gets a new fixture, and with it its own folder and a freshly written save. The
// constructor's body may use save although it is declared further down, since members are
// initialised first; folder has to stay declared before save, which is built from it.
struct programs : Test {
  programs() { save_seasoned_game(saving_in(save)); }

  // The shipped assets, but for one layout that is cut off.
  std::string broken_assets(const std::string& layout) const {
    namespace fs = std::filesystem;
    // The file's stem names the copy, so scenes/main.xml goes into "main". Two layouts with the
    // same stem in one test would collide, as creating a link that already exists throws.
    const std::string copy = fs::path(layout).stem().string();
    const std::string assets = folder / copy;
    fs::create_directories(assets);
    for (const std::string entry : {"/art", "/data", "/sound", "/settings.json"}) {
      fs::create_symlink(shipped_assets() + entry, assets + entry);
    }
    // These two folders are real ones filled with a link per file, not links themselves, so that a
    // single entry can be swapped without changing the shipped folder.
    for (const std::string layouts : {"/scenes", "/prefab"}) {
      fs::create_directories(assets + layouts);
      for (const auto& file : fs::directory_iterator(shipped_assets() + layouts)) {
        fs::create_symlink(file.path(), fs::path(assets + layouts) / file.path().filename());
      }
    }
    // The link must go before the write, which would otherwise follow it and cut off the shipped
    // layout itself.
    fs::remove(assets + '/' + layout);
    folder.write(copy + '/' + layout, "<object><image ");
    return assets;
  }

  // Runs one driver from start to end on the fixture's save and returns all it printed. The fixed
  // seed is what lets two calls be compared.
  std::vector<std::string> drive(const std::string& commands) const {
    child_process driving({built_program("orvanta_drive"), "--save", save, "--seed", "7"});
    driving.send(commands);
    const std::vector<std::string> answers = driving.remaining_lines();
    EXPECT_EQ(driving.exit_status(), 0);
    return answers;
  }

  temp_folder folder;
  const std::string save = folder / "save";
};

TEST_F(programs, bad_input_gives_one_line_and_a_failure_and_leaves_the_save_alone) {
  const std::string offscreen = "SDL_VIDEODRIVER=offscreen";
  const std::string busy_save = folder / "busy";
  // Lives until the end of the test, so the busy save is still in use when the game is started on
  // it.
  const driver other_copy(saving_in(busy_save));
  // Each case sets one environment variable and spoils one thing; cause is the text that must
  // appear in the message. The last two leave out the offscreen driver, so opening a window has to
  // fail. The save below a plain file fails because no folder can be made there.
  const struct {
    std::string environment;
    std::vector<std::string> arguments;
    std::string cause;
  } cases[] = {
      {offscreen, {"--save", save, "--turbo"}, "--turbo"},
      {offscreen, {"--save", save, "--size", "0x9"}, "0x9"},
      {offscreen, {"--save", save, "--settings", folder.write("settings.json", "{nope")}, "settings.json"},
      {offscreen, {"--save", save, "--assets", folder / "nowhere"}, "nowhere"},
      {offscreen, {"--save", save, "--assets", broken_assets("scenes/main.xml")}, "scenes/main.xml"},
      // A template that is opened only later in play.
      {offscreen, {"--save", save, "--assets", broken_assets("prefab/pf_hint_win0.xml")}, "pf_hint_win0.xml"},
      {offscreen, {"--save", folder.write("file", "") + "/save"}, "save folder"},
      {offscreen, {"--save", busy_save}, "another copy"},
      {"LANG=C", {"--save", save}, "display"},
      {"DISPLAY=:987", {"--save", save}, "display"},
  };
  // Taken before the first start, so that the comparison after the loop covers all the failed
  // starts together.
  const std::optional<std::string> before = read_file(save + "/save.db");
  for (const auto& each : cases) {
    // A bare environment. The graphics driver's own leaks and the sound system's own complaints are not ours. A game
    // that wrongly starts is stopped.
    std::vector<std::string> command{"timeout",
                                     "-s",
                                     "KILL",
                                     "60",
                                     "env",
                                     "-i",
                                     "ASAN_OPTIONS=detect_leaks=0",
                                     "ALSOFT_DRIVERS=null",
                                     "XDG_RUNTIME_DIR=" + folder.path(),
                                     each.environment,
                                     built_program("orvanta")};
    // The arguments go behind the program's path, where env hands them on instead of reading them
    // as its own.
    command.insert(command.end(), each.arguments.begin(), each.arguments.end());
    child_process game(command);
    // ElementsAre with a single matcher also fails on a second line or on none.
    EXPECT_THAT(game.remaining_lines(), ElementsAre(AllOf(StartsWith("orvanta: "), HasSubstr(each.cause))));
    // A game that starts and is killed by timeout ends with another status than 1, so it fails
    // here too.
    EXPECT_EQ(game.exit_status(), 1) << each.cause;
  }
  // Compared inside EXPECT_TRUE, so a failure does not print the database's bytes.
  EXPECT_TRUE(read_file(save + "/save.db") == before);
}

TEST_F(programs, the_driver_answers_each_line_with_one_object_and_survives_nonsense) {
  // The order matters for the last check: the hint button is pressed and health set to 7 before
  // the final state reports both.
  const std::vector<std::string> sound{"step 400",
                                       "screen",
                                       "press btn_hint",
                                       "touch 0 0 50 50",
                                       "touch",
                                       "tap 0 0",
                                       "type 王",
                                       "areas",
                                       "rumours",
                                       "clock 60",
                                       "backend down",
                                       "advert none",
                                       "place 3 DEVIL1 0",
                                       R"(set {"health":7})",
                                       "log",
                                       "state"};
  // Several lines sit just past a limit: blocks end at 71, as 8 × 9 = 72, and areas at 195, as 14
  // × 14 = 196. The empty line must be answered as well.
  const std::vector<std::string> nonsense{"",
                                          "dance",
                                          "step -1",
                                          "tap 1",
                                          "tap nan 0",
                                          "press nothing",
                                          "focus 2",
                                          "place 72 DEVIL1 0",
                                          "place 0 ANIMAL 30",
                                          "place 0 ANIM05 30",
                                          "place 0 SHOP_RADAR 100",
                                          R"(set {"area":196})"};
  std::string script;
  // The sound lines go first, so an answer's index alone tells whether ok should be true.
  for (const auto* lines : {&sound, &nonsense}) {
    for (const std::string& line : *lines) script += line + '\n';
  }
  const std::vector<std::string> answers = drive(script);
  // Has to stop the test on failure, since the checks below index the answers by the lines sent:
  // 16 sound and 12 nonsense, 28 in all.
  ASSERT_EQ(answers.size(), sound.size() + nonsense.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const json_document answer(answers[i]);
    EXPECT_EQ(answer.root()["ok"].as_bool(), i < sound.size()) << answers[i].substr(0, 200);
  }
  // The answer to state, the last sound line. The comma after 7 keeps a health of 70 from
  // matching.
  EXPECT_THAT(answers[sound.size() - 1], AllOf(HasSubstr(R"("mode":"HINT")"), HasSubstr(R"("health":7,)")));
}

TEST_F(programs, the_driver_takes_its_picture_without_a_display) {
  const std::string picture = folder / "shot.png";
  // No DISPLAY and no WAYLAND_DISPLAY. The graphics driver's own leaks are not ours.
  child_process driving({"env", "-i", "ASAN_OPTIONS=detect_leaks=0", built_program("orvanta_drive"), "--seed", "7"});
  // The picture is read only after the driver has exited, so it must be complete by then.
  driving.send("step 400\nshot " + picture + "\n");
  EXPECT_THAT(driving.remaining_lines(), ElementsAre(R"({"ok":true})", R"({"ok":true})"));
  EXPECT_EQ(driving.exit_status(), 0);

  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> read(IMG_Load(picture.c_str()), SDL_FreeSurface);
  ASSERT_TRUE(read) << IMG_GetError();
  // Four bytes per pixel whatever format the file was loaded in, so that a pixel can be read as
  // one Uint32 below.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels(
      SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->w, 640);
  EXPECT_EQ(pixels->h, 1136);
  // The title's backdrop, figures and window, not an empty or a flat picture.
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < pixels->h; ++y) {
    // The pitch counts bytes and may exceed 4 × width, so the row is found by bytes before the
    // cast to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
    colours.insert(row, row + pixels->w);
  }
  EXPECT_GT(colours.size(), 2000u);
}

TEST_F(programs, a_run_repeats_exactly_and_ends_without_saving) {
  // The clock command moves on by 3600 seconds, a full hour, so that the mist comes within the run
  // and the repetition covers it.
  const std::string script = "step 400\nclock 3600\nstep 200\nscreen\nstate\nareas\n";
  const std::vector<std::string> first = drive(script);
  EXPECT_THAT(first, Contains(HasSubstr(R"("mist":true)")));
  // The second run starts from the same folder, so it would differ if the first had saved its
  // progress. Since data::distribute seeds the generator from device_now(), a renewed map also
  // depends on that clock repeating.
  EXPECT_TRUE(first == drive(script));
}

}  // namespace
}  // namespace orvanta
