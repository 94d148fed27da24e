/*
 * Loads the sprite sheets and finds sprites in them by name. Sheets arrive through callbacks, so a
 * lookup made earlier passes over those still absent.
 */
#include "presentation/sprite_sheets.h"

#include "platform/scene/asset_store.h"
#include "platform/scene/graphic.h"

namespace orvanta {

void sprite_sheets::load(object& owner) {
  const auto request = [&](const char* key, const sprite_sheet*& slot) {
    // The callback writes into a member through a reference, so this object must outlive the
    // loads.
    assets_.load_sheet(key, owner, [&slot](const sprite_sheet* loaded) { slot = loaded; });
  };
  request("zhul_sheet1", sprite_sheet1);
  request("zhul_sheet2", sprite_sheet2);
  request("zhul_sheet3", sprite_sheet3);
  request("zhul_sheet4", sprite_sheet4);
  request("zhul_sheet5", sprite_sheet5);
  request("zhul_sheet_back", sprite_sheet_back);
}

const sprite* sprite_sheets::sprite_data(std::string_view name) const {
  // The first match wins and sheet 1 comes last; the back sheet is not searched.
  return find(name, {sprite_sheet2, sprite_sheet3, sprite_sheet4, sprite_sheet5, sprite_sheet1});
}

const sprite* sprite_sheets::find(std::string_view name, std::initializer_list<const sprite_sheet*> sheets) const {
  // An empty name means no picture and is not noted as missing.
  if (name.empty()) return nullptr;
  for (const sprite_sheet* sheet : sheets) {
    if (const sprite* found = sheet ? sheet->find(name) : nullptr) return found;
  }
  assets_.note_missing(name);
  return nullptr;
}

void set_monochrome(object& target, bool onoff) {
  if (image* picture = target.try_get<image>()) picture->finish = onoff ? material::grey : material::plain;
}

}  // namespace orvanta
