/*
 * Carries out one line of text on a driver and answers with one JSON object. run_command takes the
 * first word, finds it in a table and runs the matching method of call, which draws its own
 * arguments from the rest of the line and writes its keys into the object already open. A
 * command_error thrown on that path drops the half-written answer, and a new object with "ok"
 * false and the message goes out instead.
 */
#include "driver/commands.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "driver/driver.h"
#include "flow/look/mode_look.h"
#include "flow/move/mode_move.h"
#include "platform/store/json_reader.h"
#include "platform/store/json_writer.h"
#include "rumours/voice_controller.h"

namespace orvanta {
namespace {

// The one exception run_command turns into an answer; any other kind passes through to its caller.
class command_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The rest of a command's line, taken word by word.
class arguments {
 public:
  // From here on rest_ never begins with a blank, so empty() means that no word is left, even
  // after trailing blanks.
  explicit arguments(std::string_view line) : rest_(line) { skip_blanks(); }

  bool empty() const { return rest_.empty(); }
  // Gives the rest with its inner and trailing blanks and leaves nothing; unlike word(), it
  // accepts an empty rest.
  std::string_view all() { return std::exchange(rest_, {}); }

  std::string_view word() {
    if (empty()) throw command_error("an argument is missing");
    const std::string_view taken = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(taken.size());
    skip_blanks();
    return taken;
  }

  template <class Number>
  Number number(Number lowest, Number highest) {
    const std::string_view digits = word();
    Number value{};
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole word must be used up, so "12x" is refused. The range test is negated because "nan"
    // parses as a float and fails every comparison, which refuses it too.
    if (fault != std::errc() || end != digits.data() + digits.size() || !(value >= lowest && value <= highest)) {
      throw command_error(fmt::format("{} is not a number from {} to {}", digits, lowest, highest));
    }
    return value;
  }

  // Braces evaluate from left to right, so the first word is x and the second y.
  vec2 point() { return {number(-1e5f, 1e5f), number(-1e5f, 1e5f)}; }

  // The number of the word among the choices.
  std::size_t one_of(std::initializer_list<std::string_view> choices) {
    const std::string_view chosen = word();
    const auto match = std::ranges::find(choices, chosen);
    if (match == choices.end()) throw command_error(fmt::format("unknown choice {}", chosen));
    return match - choices.begin();
  }

 private:
  // With only blanks left the search gives npos, which min cuts down to the length that may be
  // removed.
  void skip_blanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  std::string_view rest_;
};

// One command being carried out. Its answer goes into an open JSON object.
struct call {
  driver& game;
  arguments in;
  json_writer& out;

  void strings(std::string_view key, const auto& values) {
    out.key(key).begin_array();
    for (const std::string& each : values) out.string(each);
    out.end_array();
  }

  // Puts the saved members beside "ok" instead of nesting them under a key of their own.
  void members_of(const std::string& json) {
    const json_document saved(json);
    for (const auto& [key, value] : saved.root().members()) out.key(key).copy(value);
  }

  void step() { game.step(in.number(0, INT_MAX)); }
  void tap() { game.tap(in.point()); }
  void type() { game.type(in.all()); }
  void clock() { game.clock.advance(std::chrono::seconds(in.number(INT_MIN, INT_MAX))); }
  void focus() { game.set_focus(in.one_of({"0", "1"}) == 1); }
  void backend() { game.server.set_reachable(in.one_of({"down", "up"}) == 1); }
  void areas() { members_of(game.data1().areas_json()); }
  void rumours() { members_of(game.played().voice1.pool_json()); }

  // Every point is read before the fingers change, so a bad number leaves the old ones down. With
  // no points all fingers lift. The game meets the change at the next step.
  void touch() {
    std::vector<vec2> fingers;
    while (!in.empty()) fingers.push_back(in.point());
    game.touch(std::move(fingers));
  }

  void press() {
    const std::string_view name = in.all();
    if (!game.press(name)) throw command_error(fmt::format("no button {} can be pressed now", name));
  }

  void screen() {
    strings("scenes", game.scenes());
    out.key("texts").begin_array();
    for (const shown_text& each : game.texts()) {
      out.begin_object().key("text").string(each.text).key("overflow").boolean(each.overflow).end_object();
    }
    out.end_array().key("buttons").begin_array();
    for (const reachable_button& each : game.buttons()) {
      out.begin_object().key("name").string(each.name);
      out.key("x").number(each.centre.x).key("y").number(each.centre.y).end_object();
    }
    out.end_array();
  }

  // The state of that screen's controller, or null when the screen is not open.
  template <class Screen>
  void state_of(std::string_view key, std::string_view object_name) {
    const Screen* screen = game.played().stage1.find<Screen>(object_name);
    if (screen) {
      out.key(key).string(enum_name(screen->mode_now));
    } else {
      out.key(key).null();
    }
  }

  void state() {
    const data& data1 = game.data1();
    out.key("mode").string(enum_name(data1.mode_now)).key("sub").string(enum_name(data1.sub_now));
    state_of<mode_look>("look", "script_controller_look");
    state_of<mode_move>("move", "script_controller_move");
    out.key("mist").boolean(data1.flg_mist_active).key("hour").integer(data1.hour_of_game());
    // player_json() gives finished JSON, which must go in as a value and not as a quoted string.
    out.key("player").raw(data1.player_json());
  }

  // Lines, sounds and opened are swapped for empty lists as they are written, so each answer holds
  // what has gathered since the last one.
  void log() {
    out.key("lines").begin_array();
    for (const log_line& each : std::exchange(game.lines, {})) {
      out.begin_object().key("level").string(level_name(each.level)).key("text").string(each.text).end_object();
    }
    out.end_array();
    strings("missing", game.played().assets.take_missing());
    strings("sounds", std::exchange(game.sounds, {}));
    strings("opened", std::exchange(game.device.opened, {}));
  }

  void shot() {
    const std::string file(in.all());
    if (!game.shot(file)) throw command_error("cannot write " + file);
  }

  void advert() {
    constexpr std::optional<advert_result> outcomes[] = {advert_result::FINISHED, advert_result::SKIPPED,
                                                         advert_result::FAILED, std::nullopt};
    // one_of gives a place in the list, so the words must stand in the order of outcomes:
    // "skipped" is 1 and picks SKIPPED, "none" is 3 and leaves no advert ready.
    game.adverts.outcome = outcomes[in.one_of({"finished", "skipped", "failed", "none"})];
  }

  void set() {
    if (!game.data1().overwrite_player(in.all())) throw command_error("that is no sound player record");
  }

  void place() {
    const int block = in.number(0, block_count - 1);
    const std::string_view name = in.word();
    const std::optional<event_type> event = parse_enum<event_type>(name);
    if (!event) throw command_error(fmt::format("unknown event {}", name));
    // The event has to be known first, for it sets the highest parameter allowed. All three
    // arguments are checked before the block is touched.
    game.place(block, *event, in.number(0, data::highest_ev_param(*event)));
  }
};

struct command {
  std::string_view name;
  void (call::*run)();
};

// Names match whole and exactly. A new command needs a method of call without parameters and a row
// here.
constexpr command commands[] = {
    {"step", &call::step},       {"touch", &call::touch},     {"tap", &call::tap},       {"press", &call::press},
    {"type", &call::type},       {"screen", &call::screen},   {"state", &call::state},   {"areas", &call::areas},
    {"rumours", &call::rumours}, {"log", &call::log},         {"shot", &call::shot},     {"clock", &call::clock},
    {"focus", &call::focus},     {"backend", &call::backend}, {"advert", &call::advert}, {"set", &call::set},
    {"place", &call::place},
};

}  // namespace

std::string run_command(driver& game, std::string_view line) {
  try {
    json_writer out;
    call current{game, arguments(line), out};
    // An empty line throws here and so gets an error answer like any other.
    const std::string_view name = current.in.word();
    const auto known = std::ranges::find(commands, name, &command::name);
    if (known == std::end(commands)) throw command_error(fmt::format("unknown command {}", name));
    out.begin_object().key("ok").boolean(true);
    (current.*known->run)();
    return out.end_object().take();
  } catch (const command_error& fault) {
    return json_writer().begin_object().key("ok").boolean(false).key("error").string(fault.what()).end_object().take();
  }
}

}  // namespace orvanta
