// What differs between installations of the game: addresses, identifiers and fonts.
#pragma once

#include <string>
#include <vector>

namespace orvanta {

struct settings {
  std::string backend_address;  // Empty: the embedded backend answers, and the game plays offline.
  std::string backend_title_id;
  std::string advert_game_id;
  bool advert_test_mode = true;
  std::string store_page_address;
  std::string inquiry_mail_address;
  std::string guidelines_address;
  std::string privacy_address;
  std::vector<std::string> font_paths;  // Each glyph comes from the first font that has it.

  static void fields(auto& self, auto&& visit) {
    visit("backend_address", self.backend_address);
    visit("backend_title_id", self.backend_title_id);
    visit("advert_game_id", self.advert_game_id);
    visit("advert_test_mode", self.advert_test_mode);
    visit("store_page_address", self.store_page_address);
    visit("inquiry_mail_address", self.inquiry_mail_address);
    visit("guidelines_address", self.guidelines_address);
    visit("privacy_address", self.privacy_address);
    visit("font_paths", self.font_paths);
  }
};

// Reads settings.json of the asset folder, then the overlay file if one is named. Throws `fatal_error` for a file that
// is missing or malformed, or that holds an unknown name or an unusable value.
settings load_settings(const std::string& asset_folder, const std::string& overlay_file = {});

}  // namespace orvanta
