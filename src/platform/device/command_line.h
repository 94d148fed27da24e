// The options that a program reads from its command line. Asked for help, it prints it; an unknown option or a value
// that does not read stops the program with one line that names it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace orvanta {

class command_line {
 public:
  command_line(const std::string& program, const std::string& description);
  ~command_line();

  // `value_name` stands for the value in the help ("DIR", "FILE").
  void add_option(const std::string& name, std::string& value, const std::string& help, const std::string& value_name);
  void add_option(const std::string& name, std::int32_t& value, const std::string& help);
  // `read` tells whether it understood the text; when it did not, the program stops and shows `example`.
  void add_option(const std::string& name, const std::function<bool(const std::string&)>& read, const std::string& help,
                  const std::string& example);
  void add_flag(const std::string& name, bool& value, const std::string& help);

  // Reads the arguments and runs the program. Whatever stops it is told in one line, with a non-zero status.
  int run(int argc, char** argv, const std::function<void()>& program);

 private:
  std::unique_ptr<CLI::App> options_;
};

}  // namespace orvanta
