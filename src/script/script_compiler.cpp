/*
 * Translates a tagged message text into commands in a script_buffer. The compiler walks from tag
 * to tag, turning the text between them into pages and each tag into a command, with the tag's own
 * before and after texts compiled around it by the same routine. Faults that make a tag unusable
 * are thrown and end the pass, while some wrong names are only logged and clear result.sound.
 * Commands are added behind those already in the buffer until an OPEN tag starts it afresh.
 */
#include "script/script_compiler.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "script/script_tags.h"
#include "script/trade.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int frames_before_page = 20;

// Ends the compilation; its text is the line to log.
struct script_fault : std::runtime_error {
  using runtime_error::runtime_error;
};

// The first tag of a text, if its key is known.
const script_tag* tag_at(std::string_view text, std::size_t open) {
  // The key runs up to and including the first "]" or ":", so "[SE:x]" is looked up as "[SE:".
  // When the text has no bracket, open is npos, nothing is found and the answer is null.
  const std::size_t key_end = text.find_first_of("]:", open);
  if (key_end == text.npos) return nullptr;
  const auto tags = script_tags();
  const auto found = std::ranges::find(tags, text.substr(open, key_end + 1 - open), &script_tag::key);
  return found == tags.end() ? nullptr : &*found;
}

// The last piece keeps any further separators.
std::vector<std::string_view> split_arguments(std::string_view list, int most) {
  std::vector<std::string_view> pieces;
  // With most at 2, "a|b|c" gives "a" and "b|c".
  for (auto bar = list.find('|'); bar != list.npos && std::ssize(pieces) + 1 < most; bar = list.find('|')) {
    pieces.push_back(list.substr(0, bar));
    list.remove_prefix(bar + 1);
  }
  pieces.push_back(list);
  return pieces;
}

int read_integer(std::string_view written) {
  // from_chars does not accept a leading plus, so one is dropped here: "+5" reads as 5. Anything
  // left over after the number, as in "5G", is a fault.
  const std::string_view number = written.substr(written.starts_with('+'));
  const char* const end = number.data() + number.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (error != std::errc{} || stop != end) throw script_fault(fmt::format("テキスト中の数値がおかしい:{}", written));
  return value;
}

// Keeps only the digits, so "5G" reads as 5 and a minus sign is lost. With no digits at all, the
// original text is passed on so that the fault names what was written.
int read_digits(std::string_view written) {
  std::string digits(written);
  std::erase_if(digits, [](char byte) { return byte < '0' || byte > '9'; });
  return read_integer(digits.empty() ? written : digits);
}

int index_below(int limit, int index) {
  if (index < 0 || index >= limit) throw script_fault(fmt::format("テキスト中の番号が範囲外:{}", index));
  return index;
}

// Looks for item names anywhere in the text, and the last match in the order of the enumeration
// wins. A text without any gives NONE and no fault.
item_type read_item(std::string_view written) {
  item_type highest = item_type::NONE;
  for (item_type item : enum_values<item_type>) {
    if (written.find(enum_name(item)) != written.npos) highest = item;
  }
  return highest;
}

event_type read_event(std::string_view name) {
  if (const auto event = parse_enum<event_type>(name)) return *event;
  throw script_fault(fmt::format("テキスト中のイベント名がおかしい:{}", name));
}

class compiler {
 public:
  compiler(script_buffer& script, const data& state) : script_(script), data1(state) {}

  compile_result result;

  // The part still to be read shrinks by one tag a turn. As soon as the next bracket opens no
  // known tag, all that remains is taken as plain text. A tag of mode NONE ends this text at once,
  // and the words just before it are not added.
  void compile(std::string_view text) {
    while (!text.empty()) {
      const std::size_t open = text.find('[');
      const script_tag* tag = tag_at(text, open);
      if (!tag) return append_text(text);
      if (tag->mode == mesmode::NONE) return;

      const std::size_t close = text.find(']', open);
      if (close == text.npos) throw script_fault(fmt::format("テキスト中のタグが閉じていない:{}", tag->key));
      // Read before the preceding text is added, so a fault in the tag leaves that text out of the
      // buffer too.
      mes_data command = read_command(*tag, text.substr(open, close + 1 - open));
      append_text(text.substr(0, open));
      append_tag(*tag, std::move(command));
      text.remove_prefix(close + 1);
    }
  }

 private:
  // Starts from the tag's fixed values and lets the written arguments override them; the event
  // falls back to the current one.
  mes_data read_command(const script_tag& tag, std::string_view written) {
    mes_data command{.mode = tag.mode,
                     .prm1 = tag.prm1,
                     .label = std::string(tag.label),
                     .event1 = tag.event1.value_or(data1.current_event)};
    // The arguments of a tag are listed up to the first none, so its position is their number.
    const auto wanted = static_cast<int>(std::ranges::find(tag.arguments, tag_argument::none) - tag.arguments.begin());
    if (wanted == 0) return command;

    // Cuts off the key and the closing bracket: "[SE:x]" has 6 characters and a key of 4, which
    // leaves 6 - 4 - 1 = 1 for "x".
    const auto given = split_arguments(written.substr(tag.key.size(), written.size() - tag.key.size() - 1), wanted);
    // Optional arguments may be left off at the end: with 3 wanted and 1 optional, 2 are enough.
    if (std::ssize(given) < wanted - tag.optional) {
      throw script_fault(fmt::format("テキスト中のタグの引数が足りない:{}", written));
    }
    for (std::size_t i = 0; i < given.size(); ++i) read_argument(tag.arguments[i], given[i], command);
    // One tag serves both kinds of choice, and the number of arguments given decides between them.
    if (command.mode == mesmode::SELECT3 && given.size() == 2) command.mode = mesmode::SELECT2;
    return command;
  }

  void read_argument(tag_argument kind, std::string_view written, mes_data& command) {
    switch (kind) {
      using enum tag_argument;
      case none: break;
      case label: command.label = written; break;
      case sel1: command.sel1 = written; break;
      case sel2: command.sel2 = written; break;
      case sel3: command.sel3 = written; break;
      case sel4: command.sel4 = written; break;
      case sel5: command.sel5 = written; break;
      case vparam1: command.vparam1 = written; break;
      case vparam2: command.vparam2 = written; break;
      case digits: command.prm1 = read_digits(written); break;
      case integer: command.prm1 = read_integer(written); break;
      case block: command.prm1 = index_below(block_count, read_integer(written)); break;
      case gold_row: command.prm1 = index_below(std::ssize(gold_shop_rows()), read_digits(written)); break;
      case frog_row: command.prm1 = index_below(std::ssize(frog_shop_rows()), read_digits(written)); break;
      case item1: command.item1 = read_item(written); break;
      case item2: command.item2 = read_item(written); break;
      case item3: command.item3 = read_item(written); break;
      case exact_item: command.item1 = read_counted_item(written); break;
      case event: command.event1 = read_event(written); break;
      case sound: command.sename = read_sound<se_name>(written, "se"); break;
      case music: command.bgmname = read_sound<back_sound>(written, "bgm"); break;
    }
  }

  // The whole name must match, unlike in read_item. An unknown one is logged and becomes NONE, and
  // the compilation goes on.
  item_type read_counted_item(std::string_view name) {
    if (const auto item = parse_enum<item_type>(name)) return *item;
    data1.log.trace("error {}", name);
    result.sound = false;
    return item_type::NONE;
  }

  template <listed_enum E>
  E read_sound(std::string_view name, std::string_view kind) {
    if (const auto member = parse_enum<E>(name)) return *member;
    data1.log.error("メッセージ中の{}名が間違ってる:{}", kind, name);
    result.sound = false;
    return E::NONE;
  }

  void append_tag(const script_tag& tag, mes_data command) {
    if (tag.mode == mesmode::OPEN) {
      // Starting again at slot 0 drops every command compiled so far, including those from earlier
      // texts. It has to happen before the tag's own texts are compiled, or they would be lost as
      // well.
      script_.cnt_line = 0;
      script_.wait_open = command.prm1;
      result.restarted = true;
    }
    // Built while command still holds its item, as it is moved into the buffer below. A
    // placeholder in the text receives that item's name.
    const std::string after = fmt::format(fmt::runtime(tag.after), data1.item_p[command.item1].dispname_rich);
    compile(tag.before);
    append(std::move(command));
    compile(after);
  }

  // Text that follows text joins its page.
  void append_text(std::string_view plain) {
    if (plain.empty()) return;
    // A page is opened by a short wait and an empty message. The test for an empty buffer comes
    // first because there is no last command to look at then.
    if (script_.cnt_line == 0 || script_.commands().back().mode != mesmode::MESSAGE) {
      append({.mode = mesmode::WAITFRAME, .prm1 = frames_before_page});
      append({.mode = mesmode::MESSAGE});
    }
    // On either path the last command is now a MESSAGE, so the text lands on the right page: "AB"
    // is stored as "AB" and a line break.
    script_.messagedata[script_.cnt_line - 1].sentence.append(plain).append("\n");
  }

  void append(mes_data command) {
    // Tested before the write, so END1 commands still fit and the next one ends the compilation.
    if (script_.cnt_line == script_buffer::END1) throw script_fault("スクリプトが長すぎる");
    script_.messagedata[script_.cnt_line++] = std::move(command);
  }

  script_buffer& script_;
  const data& data1;
};

}  // namespace

std::optional<int> script_buffer::find_label(std::string_view name) const {
  // Only slots below cnt_line belong to the present script, since a restart leaves old commands
  // behind them. Of two equal labels the first is found.
  for (int slot = 0; slot < cnt_line; ++slot) {
    if (messagedata[slot].mode == mesmode::LABEL && messagedata[slot].label == name) return slot;
  }
  return std::nullopt;
}

// A fault is logged and reported through result.sound, not thrown to the caller. The commands
// added before it stay in the buffer, so the caller has to look at the result before relying on
// them.
compile_result compile_script(script_buffer& script, std::string_view text, const data& data1) {
  compiler pass(script, data1);
  try {
    pass.compile(text);
  } catch (const script_fault& fault) {
    data1.log.error("{}", fault.what());
    pass.result.sound = false;
  }
  return pass.result;
}

}  // namespace orvanta
