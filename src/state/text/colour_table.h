// The fixed colours of the interface, indexed by `color_name`.
#pragma once

#include <array>

#include "platform/base/colour.h"

namespace orvanta {

// The entries past the last name are transparent.
std::array<colour, 30> colour_table();

}  // namespace orvanta
