/*
 * Reads commands from standard input until it ends and answers each on standard output, all on a
 * single game built once the launch options are known.
 */
#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"
#include "platform/base/heap.h"

int main(int argc, char** argv) {
  using namespace orvanta;
  hand_back_large_blocks();
  command_line arguments("orvanta_drive",
                         "Plays Orvanta without a window: one command a line in, one JSON object a line out");
  driver_options options;
  add_launch_options(arguments, options);
  arguments.add_option("--seed", options.seed, "The generator's seed");
  arguments.add_flag("--house-adverts", options.house_adverts, "Show the game's own advert card");
  const auto read_time = [&options](const std::string& text) {
    const std::optional<date_time> time = parse_iso_text(text);
    if (time) options.time = *time;
    return time.has_value();
  };
  arguments.add_option("--time", read_time, "The server's UTC time at frame 0", "2026-01-01T00:30:00Z");

  return arguments.run(argc, argv, [&options] {
    driver game(options);
    // endl flushes each answer, so a program that waits for it before sending its next command is
    // not left hanging.
    for (std::string line; std::getline(std::cin, line);) std::cout << run_command(game, line) << std::endl;
  });
}
