/*
 * Slides a notice down from above, holds it and slides it back, two seconds in all, before its
 * object is destroyed.
 */
#include "script/widgets/script_notification.h"

#include "platform/text/text.h"
#include "platform/tween/tween.h"

namespace orvanta {
namespace {

constexpr float offstage_y = 240;

}  // namespace

script_notification::script_notification(object& owner) : component(owner), text1(owner.find<text>("text1")) {}

// Set messarge first: it is copied into the text here, once.
void script_notification::disp_start() {
  text1.set(messarge);
  self.position = {0, offstage_y, 0};
  sequence(self)
      .append(move_y(self, 0, 0.2f).ease(ease::out_cubic))
      .wait(1.6f)
      .append(move_y(self, offstage_y, 0.2f).ease(ease::in_cubic))
      .then([this] { self.destroy(); });
}

}  // namespace orvanta
