// The six sprite sheets, and the lookups by which screens find their pictures. A name that is not in the sheets
// searched, or a sheet that has not arrived yet, answers null, which an image draws as nothing.
#pragma once

#include <initializer_list>
#include <string_view>

namespace orvanta {

class asset_store;
class object;
struct sprite;
struct sprite_sheet;

class sprite_sheets {
 public:
  explicit sprite_sheets(asset_store& assets) : assets_(assets) {}

  // Asks for the sheets without waiting.
  void load(object& owner);

  const sprite* sprite_data(std::string_view name) const;
  const sprite* sprite_data_back(std::string_view name) const { return find(name, {sprite_sheet_back}); }
  const sprite* sprite_data_for_icon(std::string_view name) const { return find(name, {sprite_sheet1}); }
  const sprite* sprite_data_for_menu(std::string_view name) const { return find(name, {sprite_sheet2}); }

 private:
  const sprite* find(std::string_view name, std::initializer_list<const sprite_sheet*> sheets) const;

  asset_store& assets_;
  const sprite_sheet* sprite_sheet1 = nullptr;
  const sprite_sheet* sprite_sheet2 = nullptr;
  const sprite_sheet* sprite_sheet3 = nullptr;
  const sprite_sheet* sprite_sheet4 = nullptr;
  const sprite_sheet* sprite_sheet5 = nullptr;
  const sprite_sheet* sprite_sheet_back = nullptr;
};

// Draws the object's image, if it has one, in grey or in colour.
void set_monochrome(object& target, bool onoff);

}  // namespace orvanta
