/*
 * Checks the services that surround the game: time stamps, settings, device identity, opening of
 * addresses, the command line, URI escaping and the offline backend. Settings and backend tests
 * read the assets that lie beside the executable, while files that a test alters go to temporary
 * folders. The device fixture gathers log lines into one string so that tests can search it.
 * Backend requests are answered through callbacks that run during a poll, so those tests ask, poll
 * and then look.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"
#include "platform/device/command_line.h"
#include "platform/device/device_clock.h"
#include "platform/device/device_services.h"
#include "platform/device/folders.h"
#include "platform/device/settings.h"
#include "platform/device/uri.h"
#include "platform/net/embedded_backend.h"
#include "platform/store/json_reader.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using namespace testing;

std::string asset_folder() {
  return executable_folder() + "/assets";
}

TEST(calendar, iso_text_names_the_right_moment_both_ways) {
  // The last case lies before 1970: half a second before zero is -500ms, yet its text names the
  // previous second with a positive fraction. Rounding towards zero would give the wrong second.
  const std::pair<const char*, time_span> cases[] = {{"2026-01-01T00:30:00Z", 1767227400s},
                                                     {"2024-02-29T23:59:59.000250Z", 1709251199s + 250us},
                                                     {"1969-12-31T23:59:59.500000Z", -500ms}};
  for (const auto& [text, since_1970] : cases) {
    EXPECT_EQ(parse_iso_text(text), date_time(since_1970)) << text;
    EXPECT_EQ(to_iso_text(date_time(since_1970)), text);
  }
  // These two are only parsed, since they would not be written back the same: the first lacks the
  // Z and has a one-digit fraction, the second has digits beyond microseconds, which are dropped.
  EXPECT_EQ(parse_iso_text("1970-01-01T00:00:00.5"), date_time(500ms));
  EXPECT_EQ(parse_iso_text("1970-01-01T00:00:00.12345678901234Z"), date_time(123456us));
}

TEST(calendar, impossible_moments_are_refused) {
  // Among these are 29 February in a common year, month 13, hour 24, a point without digits, an
  // offset instead of Z, and a minus sign where a digit belongs.
  for (const char* text : {"", "2026-01-01", "2026-02-29T00:00:00Z", "2026-13-01T00:00:00Z", "2026-01-01T24:00:00Z",
                           "2026-01-01T00:00:00.Z", "2026-01-01T00:00:00+09:00", "2026-01-01T00:-1:00Z"}) {
    EXPECT_FALSE(parse_iso_text(text)) << text;
  }
  // 257 cut down to one byte is 1, so a month and day narrowed before the check would pass as 1
  // January.
  EXPECT_FALSE(to_date_time({2026, 257, 257}));
}

TEST(calendar, an_hour_of_simulated_frames_is_exactly_an_hour) {
  simulated_clock clock{date_time()};
  // A sixtieth of a second is no whole number of microseconds. Cutting each of the 216,000 frames
  // to 16,666 would leave the clock 0.144 seconds short after the hour.
  for (int frame = 0; frame < 60 * 3600; ++frame) clock.advance_frame();
  EXPECT_EQ(clock.now(), date_time(1h));
}

TEST(settings_file, an_overlay_changes_only_what_it_names) {
  const temp_folder folder;
  const settings shipped = load_settings(asset_folder());
  const settings chosen = load_settings(
      asset_folder(), folder.write("mine.json", R"({"backend_address":"https://a.example","font_paths":["f"]})"));
  EXPECT_EQ(chosen.backend_address, "https://a.example");
  // A list in the overlay replaces the shipped one and is not appended to it.
  EXPECT_THAT(chosen.font_paths, ElementsAre("f"));
  EXPECT_THAT(chosen.privacy_address, AllOf(Eq(shipped.privacy_address), StartsWith("https://")));
  for (const std::string& font : shipped.font_paths) EXPECT_TRUE(std::filesystem::exists(font)) << font;
}

TEST(settings_file, a_bad_file_is_named_with_its_fault) {
  const temp_folder folder;
  // Each text is paired with a part of the message it must cause. A misspelt key is refused
  // instead of ignored, and so is an empty font list.
  const std::pair<const char*, const char*> cases[] = {{"{", "line 1"},
                                                       {"[]", "object"},
                                                       {R"({"backend_adress":""})", "backend_adress"},
                                                       {R"({"advert_test_mode":"yes"})", "advert_test_mode"},
                                                       {R"({"backend_address":"file:///x"})", "backend_address"},
                                                       {R"({"font_paths":[]})", "font_paths"}};
  for (const auto& [text, fault] : cases) {
    const std::string path = folder.write("bad.json", text);
    EXPECT_THAT([&] { load_settings(asset_folder(), path); },
                ThrowsMessage<fatal_error>(AllOf(HasSubstr(path), HasSubstr(fault))));
  }
  // An overlay that was asked for must exist; its absence does not fall back to the shipped
  // settings.
  EXPECT_THROW(load_settings(asset_folder(), folder / "missing.json"), fatal_error);
}

class device : public Test {
 protected:
  temp_folder folder;
  std::string logged;
  // Writes to the string above, which is declared first so that it outlives the logger.
  logger log{[this](log_level, std::string_view line) { logged += line; }};
};

TEST_F(device, the_identifier_is_made_once_for_each_save_folder) {
  // Each call opens a new device, so an equal identifier must have come from the folder and not
  // from memory.
  const std::string identifier = open_real_device(folder.path(), log)->identifier();
  EXPECT_EQ(open_real_device(folder.path(), log)->identifier(), identifier);
  // The temporary folder lives until the end of the full expression, long enough for the
  // identifier to be made in it.
  EXPECT_NE(open_real_device(temp_folder().path(), log)->identifier(), identifier);
  EXPECT_THAT(logged, Not(HasSubstr(identifier)));

  // A stored identifier that does not have the right form is replaced by a new one of 32
  // hexadecimal digits.
  folder.write("device_id", "damaged");
  EXPECT_THAT(open_real_device(folder.path(), log)->identifier(), MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(device, only_web_and_mail_addresses_are_opened) {
  recording_device phone(log);
  // Refused are a scheme with nothing after it, other schemes, an option-like word, a leading
  // space and an embedded line break. The case of the scheme does not matter.
  for (const char* address : {"", "http://", "file:///etc/passwd", "javascript:x", "--help", " http://a", "http://a\nb",
                              "http://a", "HTTPS://b", "mailto:c"}) {
    phone.open_address(address);
  }
  EXPECT_THAT(phone.opened, ElementsAre("http://a", "HTTPS://b", "mailto:c"));
}

TEST_F(device, an_address_reaches_the_opener_as_one_untouched_argument) {
  // Stands in for the system's opener: it writes the number of its arguments and the first of them
  // to a file named after itself.
  const std::string opener = folder.write("xdg-open", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.seen\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // Copied into a string because setenv may invalidate the pointer that getenv returns.
  const std::string search_path = std::getenv("PATH");
  // A shell would run the parts in $( ) and backquotes and split at the ampersand. The count of 1
  // and the equal text below show that none of this happened.
  const std::string address = "https://a.example/?q=$(id) `id`;'&x";
  // With this folder as the whole search path, the script above is the opener that is found.
  setenv("PATH", folder.path().c_str(), 1);
  EXPECT_TRUE(open_real_device(folder.path(), log)->open_address(address));
  setenv("PATH", search_path.c_str(), 1);

  const auto seen = [&] { return read_file(opener + ".seen").value_or(""); };
  // The opener is a process of its own and may still be running when open_address returns, so its
  // output is awaited for up to ten seconds.
  for (int wait = 0; wait < 1000 && seen().empty(); ++wait) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(seen(), "1|" + address);
}

TEST(command_line, runs_the_program_only_on_options_that_all_read) {
  // The defaults differ from the values in the first case, so an option that was not stored would
  // show.
  struct chosen {
    std::string folder;
    std::int32_t seed = 1;
    bool loud = false;
    int size = 0;
  };
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string said;  // On the error stream; empty when the program ran.
  } cases[] = {
      {{"--save", "here", "--seed", "7", "--loud", "--size", "12"}, 0, ""},
      {{"--size", "twelve"}, 1, "game: --size: expected a value such as 12, not twelve\n"},
      {{"--seed", "seven"}, 1, "--seed"},
      {{"--turbo"}, 1, "--turbo"},
      {{"--help"}, 0, ""},
  };
  for (const auto& each : cases) {
    chosen values;
    bool ran = false;
    command_line arguments("game", "A game");
    arguments.add_option("--save", values.folder, "Where", "DIR");
    arguments.add_option("--seed", values.seed, "Seed");
    arguments.add_flag("--loud", values.loud, "Loud");
    // The function decides whether the text is acceptable: atoi turns "twelve" into 0, which is
    // not above 0. The sample value given last appears both in that error and in the help.
    arguments.add_option(
        "--size", [&values](const std::string& text) { return (values.size = std::atoi(text.c_str())) > 0; }, "Size",
        "12");
    std::vector<std::string> words{"game"};
    words.insert(words.end(), each.arguments.begin(), each.arguments.end());
    std::vector<char*> argv;
    // The pointers lead into words, which must be complete by now and must not grow until the run
    // is over.
    for (std::string& word : words) argv.push_back(word.data());

    // Output is captured around the run alone. The expectations come afterwards, as their own
    // messages would otherwise be swallowed.
    internal::CaptureStdout();
    internal::CaptureStderr();
    const int status = arguments.run(static_cast<int>(argv.size()), argv.data(), [&ran] { ran = true; });
    const std::string shown = internal::GetCapturedStdout();
    const std::string said = internal::GetCapturedStderr();
    EXPECT_EQ(status, each.status) << each.arguments.at(0);
    if (each.status != 0) {
      EXPECT_THAT(said, AllOf(StartsWith("game: "), HasSubstr(each.said), EndsWith("\n"))) << each.arguments.at(0);
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    }
    // Help ends with status 0 like a good run, but without calling the program.
    if (each.arguments.at(0) == "--help") {
      EXPECT_FALSE(ran);
      EXPECT_THAT(shown, AllOf(HasSubstr("--save DIR"), HasSubstr("--size 12"), HasSubstr("--loud")));
    } else if (each.status == 0) {
      EXPECT_TRUE(ran);
      EXPECT_EQ(values.folder, "here");
      EXPECT_EQ(values.seed, 7);
      EXPECT_TRUE(values.loud);
      EXPECT_EQ(values.size, 12);
    } else {
      EXPECT_FALSE(ran) << each.arguments.at(0);
    }
  }
}

TEST(uri, everything_but_unreserved_characters_is_escaped) {
  // Escaping works on UTF-8 bytes, so the one Japanese letter becomes three escapes, and a space
  // becomes %20 and not a plus sign.
  EXPECT_EQ(escape_uri_data("aZ09-._~ :\n&+%あ"), "aZ09-._~%20%3A%0A%26%2B%25%E3%81%82");
}

TEST(offline_backend, answers_from_the_clock_and_the_shipped_data_one_poll_at_a_time) {
  const simulated_clock clock{date_time(5h)};
  const auto offline = open_backend(load_settings(asset_folder()), clock, asset_folder());
  std::optional<date_time> time;
  title_values values;
  offline->server_time([&](const auto& reply) {
    time = reply.value;
    // This request is made while a poll is delivering the first reply. It has to wait for the next
    // poll, which is why values is still empty after the first one.
    offline->title_data([&](const auto& next) { values = next.value.value(); });
  });
  EXPECT_FALSE(time);
  offline->poll();
  // The simulated clock moves only when told to, so the times can be compared exactly.
  EXPECT_EQ(time, clock.now());
  EXPECT_THAT(values, IsEmpty());
  offline->poll();
  EXPECT_EQ(values["version"], built_version());
  // The value is itself JSON text and has to be parsed a second time.
  const json_document news(values["news_data"]);
  EXPECT_TRUE(news.root()[0]["tx_center"].as_string());
}

TEST(offline_backend, fails_while_unreachable) {
  const real_clock clock;
  embedded_backend offline(clock, {});
  std::vector<bool> outcomes;
  for (const bool reachable : {false, true}) {
    offline.set_reachable(reachable);
    // Being unreachable does not silence the backend: the callback still runs at the poll, with a
    // reply that holds no value.
    offline.login("me", [&](const auto& reply) { outcomes.push_back(reply.value.has_value()); });
    offline.poll();
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

}  // namespace
}  // namespace orvanta
