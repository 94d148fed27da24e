/*
 * Records a visit to an area, clearing its found lists only on the first visit after its blocks
 * were generated.
 */
#include "state/world/area_data.h"

namespace orvanta {

void area_data::visit(int time, std::string name, std::string img) {
  visit_time = time;
  special_name = std::move(name);
  special_img = std::move(img);
  if (flg_visit_renew) return;

  flg_visit_renew = true;
  last_good = 0;
  find_item = {};
  find_val = {};
  find_event = {};
  find_event_status = {};
  find_event_prm = {};
}

}  // namespace orvanta
