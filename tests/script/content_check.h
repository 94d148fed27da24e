// What the code takes for granted of the shipped tables and pictures, checked row by row. Each fault names its table,
// its row and the cause, so that whoever writes the tables can mend them without reading the code.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class data;
class font_set;
struct sprite;

struct content_sources {
  data& data1;  // loaded, with the names put in the texts; left as it was found
  std::function<const sprite*(std::string_view sheet, std::string_view)> sprite_in;  // null when the sheet lacks it
  const font_set& fonts;
  std::function<bool(std::string_view prefab, std::string_view text, std::string_view markup)> fits;
};

std::vector<std::string> content_faults(const content_sources& content);

}  // namespace orvanta
