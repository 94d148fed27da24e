#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/commands.h"
#include "driver/driver.h"

int main(int argc, char** argv) {
  using namespace orvanta;
  CLI::App command_line("Plays Orvanta without a window: one command a line in, one JSON object a line out",
                        "orvanta_drive");
  driver_options options;
  add_launch_options(command_line, options);
  command_line.add_option("--seed", options.seed, "The generator's seed");
  command_line.add_flag("--house-adverts", options.house_adverts, "Show the game's own advert card");
  const auto read_time = [&options](const std::string& text) {
    const std::optional<date_time> time = parse_iso_text(text);
    if (!time) throw CLI::ValidationError("--time", "expected a time such as 2026-01-01T00:30:00Z, not " + text);
    options.time = *time;
  };
  command_line.add_option_function<std::string>("--time", read_time, "The server's UTC time at frame 0");

  return run_program(command_line, argc, argv, [&options] {
    driver game(options);
    for (std::string line; std::getline(std::cin, line);) std::cout << run_command(game, line) << std::endl;
  });
}
