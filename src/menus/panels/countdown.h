// The time left until the next mist, as the status bar and the shop word it.
#pragma once

#include <string>

namespace orvanta {

class data;

// Whether the kingdom has yet to be renewed for the present hour.
bool renewal_is_due(const data& data1);

// Minutes, or seconds in the last minute; dots while a renewal is due.
std::string countdown_text(const data& data1);

}  // namespace orvanta
