// What the elements and attributes of a layout file mean. Faults are thrown without the file's name, which the caller
// adds.
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace orvanta {

class object;

class layout_fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<std::string_view> split_words(std::string_view list);

// Rejects an unknown element or attribute, which is nearly always a typing mistake.
void check_element(pugi::xml_node node);

// Before the children are built: the transform, the sorting, the mask and the graphic.
void apply_element(object& made, pugi::xml_node node);

// After the children are built: the button, slider or input field.
void add_widget(object& made, pugi::xml_node node);

}  // namespace orvanta
