/*
 * Works out how far a hanging list may scroll and wraps button actions so that a drag does not set
 * them off.
 */
#include "menus/menu_list.h"

#include <algorithm>

#include "platform/ui/widgets.h"
#include "state/shared_fields.h"

namespace orvanta {

drag_scroll menu_list_limits(const layout_fields& layout, float content_height, float end_clearance) {
  const float top = layout.camera_height - layout.margin_height;
  // With a camera height of 1000, no margin and a clearance of 440, content of 2000 gives limits
  // 1000 and 1440; content of 976 gives 416, which is raised to 1000.
  return {top, std::max(top, content_height - layout.camera_height + end_clearance)};
}

void on_tap(button& listed, const touch_fields& touch, std::function<void()> action) {
  // Holds `touch` by reference, so the touch state must outlive the button.
  listed.on_click = [&touch, action = std::move(action)] {
    if (!touch_was_drag(touch)) action();
  };
}

}  // namespace orvanta
