// A fault that the program cannot run past: a bad option, settings file or layout, no display, a save it cannot use.
// The message is the one line that main() prints before it exits.
#pragma once

#include <stdexcept>

namespace orvanta {

class fatal_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvanta
