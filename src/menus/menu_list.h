// What the scrolled lists of the hint book, the other menu and the shop have in common.
#pragma once

#include <functional>

#include "menus/panels/drag_scroll.h"

namespace orvanta {

class button;
struct layout_fields;
struct touch_fields;

// The limits of a list that hangs from the top of the screen and ends `end_clearance` above the bottom. One that is
// shorter than the screen rests at the top.
drag_scroll menu_list_limits(const layout_fields& layout, float content_height, float end_clearance);

// The list follows the finger, so a drag ends on the button it began on. That must not count as a press.
void on_tap(button& listed, const touch_fields& touch, std::function<void()> action);

}  // namespace orvanta
