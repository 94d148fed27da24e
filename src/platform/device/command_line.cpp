/*
 * Collects options in a CLI11 parser, then parses the arguments and runs the program under one set
 * of handlers. Each option is bound to the caller's variable or function, so options are added
 * before run, and the variables must still exist when it parses. An option that is not given
 * leaves its variable as it was.
 */
#include "platform/device/command_line.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

namespace orvanta {

command_line::command_line(const std::string& program, const std::string& description)
    : options_(std::make_unique<CLI::App>(description, program)) {}

command_line::~command_line() = default;

void command_line::add_option(const std::string& name, std::string& value, const std::string& help,
                              const std::string& value_name) {
  options_->add_option(name, value, help)->type_name(value_name);
}

void command_line::add_option(const std::string& name, std::int32_t& value, const std::string& help) {
  options_->add_option(name, value, help);
}

void command_line::add_option(const std::string& name, const std::function<bool(const std::string&)>& read,
                              const std::string& help, const std::string& example) {
  // Captures copies, since the parser calls it from run, after add_option has returned.
  const auto read_or_stop = [name, read, example](const std::string& text) {
    if (!read(text)) throw CLI::ValidationError(name, "expected a value such as " + example + ", not " + text);
  };
  options_->add_option_function<std::string>(name, read_or_stop, help)->type_name(example);
}

void command_line::add_flag(const std::string& name, bool& value, const std::string& help) {
  options_->add_flag(name, value, help);
}

int command_line::run(int argc, char** argv, const std::function<void()>& program) {
  try {
    options_->parse(argc, argv);
    program();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& asked_for_help) {
    // This handler has to stand before the one for std::exception, from which CLI::Success also
    // derives; otherwise a request for help would end as a failure.
    return options_->exit(asked_for_help);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}: {}\n", options_->get_name(), fault.what());
    return EXIT_FAILURE;
  }
}

}  // namespace orvanta
