// The touch bans, which keep the finger that pressed a button from acting on what then comes to lie under it.
#include <algorithm>

#include "flow/main/main_controller.h"
#include "flow/main/touch_reader.h"
#include "platform/scene/stage.h"
#include "platform/ui/event_system.h"
#include "state/data.h"

namespace orvanta {
namespace {

int extended_ban(int remaining, int frames) {
  return frames == 0 ? 0 : std::max(remaining, frames);
}

}  // namespace

void main_controller::touch_input() {
  if (data1.touch_ban > 0) {
    if (--data1.touch_ban == 0) self.world().events().enabled = true;
  } else if (data1.touch_pos_ban > 0) {
    --data1.touch_pos_ban;
  } else {
    read_fingers(self.world().fingers(), data1, data1);
  }
}

void main_controller::touch_reset(int frames) {
  touch_pos_sys_reset(frames);
  data1.touch_ban = extended_ban(data1.touch_ban, frames);
  self.world().events().enabled = data1.touch_ban == 0;
}

void main_controller::touch_pos_sys_reset(int frames) {
  data1.touch_pos_ban = extended_ban(data1.touch_pos_ban, frames);
  forget_touch(data1);
}

void main_controller::clear_touch_speed() {
  forget_older_positions(data1);
}

}  // namespace orvanta
