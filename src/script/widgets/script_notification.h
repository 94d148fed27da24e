// The notice banner, "prefab/pf_notification": drops in, stays a moment, leaves and destroys itself.
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace orvanta {

class text;

class script_notification : public component {
 public:
  explicit script_notification(object& owner);

  std::string messarge;

  void disp_start();

 private:
  text& text1;
};

}  // namespace orvanta
