// Where the game's files are on this device. Both functions throw `fatal_error` when the system cannot tell.
#pragma once

#include <string>

namespace orvanta {

// "orvanta" in the user's data folder. It is not made here.
std::string default_save_folder();

// The folder that holds the running program, without a closing slash.
std::string executable_folder();

}  // namespace orvanta
