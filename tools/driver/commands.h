// The driver's line protocol: one command in, one JSON object out.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

class driver;

std::string run_command(driver& game, std::string_view line);

}  // namespace orvanta
