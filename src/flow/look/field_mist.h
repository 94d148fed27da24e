// The thin clouds that cross an area from right to left; the nearer the hourly mist, the more of them.
#pragma once

#include <array>

#include "platform/scene/object.h"

namespace orvanta {

class data;
struct sprite;

class field_mist : public component {
 public:
  field_mist(object& owner, data& state, const sprite* cloud);

  // With `reset` scatters the full number over the field; otherwise lets one more drift in if there are too few.
  void mist_control(bool reset);
  int alot_mist() const;
  void set_mist(vec3 position);
  void mist_erase_all();

 private:
  data& data1;
  std::array<object*, 16> sp_mist{};
};

}  // namespace orvanta
