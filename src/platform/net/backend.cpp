/*
 * Picks the backend by whether the settings hold an address. The title data file is loaded for the
 * embedded one alone, so a bad file goes unnoticed when an address is set.
 */
#include "platform/net/backend.h"

#include "platform/device/settings.h"
#include "platform/net/embedded_backend.h"
#include "platform/net/http_backend.h"
#include "platform/net/title_data.h"

namespace orvanta {

std::unique_ptr<backend> open_backend(const settings& chosen, const device_clock& clock,
                                      const std::string& asset_folder) {
  if (chosen.backend_address.empty()) {
    return std::make_unique<embedded_backend>(clock, load_title_data(shipped_title_data_path(asset_folder)));
  }
  return std::make_unique<http_backend>(chosen.backend_address, chosen.backend_title_id);
}

}  // namespace orvanta
