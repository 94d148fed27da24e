// The fixed layouts of the special places.
#pragma once

namespace orvanta {

class data;

// Places the landmark of the area's group with what belongs to it, or the rocks and lakes of a plain area.
void lay_out_landmarks(data& data1, int area_num);

}  // namespace orvanta
