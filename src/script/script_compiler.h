// Turns script text, which is plain text with bracket tags mixed in, into commands. It needs no window.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "script/mes_data.h"

namespace orvanta {

class data;

// A compiled script.
struct script_buffer {
  static constexpr int END1 = 800;

  std::vector<mes_data> messagedata = std::vector<mes_data>(END1);
  int cnt_line = 0;   // The number of commands, which is also the next free slot.
  int wait_open = 0;  // The frames of the last [OPEN:n].

  std::span<const mes_data> commands() const { return std::span(messagedata).first(cnt_line); }
  // The slot of the first label of that name.
  std::optional<int> find_label(std::string_view name) const;
};

struct compile_result {
  bool restarted = false;  // An [OPEN:n] threw away the commands that were there.
  bool sound = true;       // No fault was logged.
};

// Appends the text's commands. A malformed tag or a full buffer is logged, and the rest of the text is dropped.
// `data1` supplies the log, the current event and the items' names.
compile_result compile_script(script_buffer& script, std::string_view text, const data& data1);

}  // namespace orvanta
