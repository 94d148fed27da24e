#include "script/text_info.h"

#include <utility>

#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float band_closed_y = 200;
constexpr float band_open_y = 360;
constexpr float band_gone_y = 900;

constexpr float first_letter_seconds = 0.5f;
constexpr float banner_seconds = 1.2f;  // Until a banner can be tapped away.
constexpr float closing_seconds = 0.3f;

// The letters stand from the left, so each empty place shifts the rest towards the middle.
constexpr float shift_per_empty_place = 30;
constexpr std::size_t most_large_letters = 8;

// Whether a name of that many characters is moved towards the middle and enlarged; any other keeps the row as it is
// laid out. An opening banner moves a name from three letters to as many as it has places, the completion banner only
// its own word of six.
bool centres_letters(window_type kind, std::size_t length, std::size_t places) {
  if (kind == window_type::TANSAKU_COMPLETE) return length == 6;
  return length >= 3 && length <= places;
}

}  // namespace

text_info::text_info(object& owner, data& state, sound_controller& sound)
    : component(owner),
      data1(state),
      sound1(sound),
      win_king(owner.find("win_king")),
      root(win_king.find("root")),
      text_small_obj(owner.find("text_small_obj")),
      text_small(owner.find<text>("text_small")),
      btn_close(owner.find<button>("btn_close")),
      img_upper(owner.find("img_upper")),
      img_under(owner.find("img_under")),
      back(owner.find("back")),
      message_script(owner.find<script_message>("pf_message")) {
  btn_close.on_click = [this] { close(); };
  btn_close.set_interactable(false);
  // The marks on the blocks below belong to the area, and stay when a tap passes the king's words.
  message_script.resets_effects = false;
}

void text_info::on_start() {
  kind_ = data1.sub_text_window;
  switch (kind_) {
    using enum window_type;
    case MESSAGE: return start_message();
    case LOOK_OPENING: return start_opening();
    case LOOK_OPENING_WITH_MESSAGE:
      return start_opening_with_king("この場所はおぼえたぞ[SE:GOOD][ENT_T]",
                                     "いつでも場所がわかるようになったよ[ENT_T]");
    case LOOK_OPENING_WINDCAVE:
      return start_opening_with_king("おや\nべつのエリアに出てきたようじゃ[ENTER]",
                                     "全体マップで確認するといい[ENTER]");
    case TANSAKU_COMPLETE: return start_completion();
  }
}

void text_info::on_update() {
  if (message_script.self.active() && std::exchange(data1.messege_end, false)) close();
}

void text_info::start_message() {
  dim_back();
  message_script.set_active(true);
  message_script.add_text("[OPEN:30]");
  message_script.add_text(data1.sub_text1);
  allow_closing_after(2);
}

void text_info::start_opening() {
  part_bands();
  fade_in_caption();
  if (data1.sub_text1.empty()) {
    text_small_obj.position = vec3{0};
  } else {
    hop_letters_in();
  }
  allow_closing_after(banner_seconds);
}

void text_info::start_opening_with_king(std::string_view first_line, std::string_view second_line) {
  part_bands();
  hop_letters_in();
  message_script.set_active(true);
  message_script.add_text("[OPEN:50][KING+]");
  message_script.add_text(first_line);
  message_script.add_text(second_line);
  message_script.add_text("[KING-]");
}

void text_info::start_completion() {
  dim_back();
  fade_in_caption();
  drum_letters_in();
  allow_closing_after(banner_seconds);
}

void text_info::dim_back() {
  back.look()->tint = colours::clear;
  play(fade(back, 0.5f, 0.5f));
}

// The jungle opens out of the dark.
void text_info::part_bands() {
  back.look()->tint = colours::black;
  play(fade(back, 0.4f, 1));
  for (const auto& [band, side] : {std::pair{&img_upper, 1}, {&img_under, -1}}) {
    band->set_active(true);
    band->position.y = side * band_closed_y;
    play(move_y(*band, side * band_open_y, 1).ease(ease::out_cubic));
  }
}

void text_info::fade_in_caption() {
  text_small.set(data1.sub_text2);
  text_small.tint = colours::white.with_alpha(0);
  play(fade(text_small, 1, 2).delay(1));
}

void text_info::allow_closing_after(float seconds) {
  after(self, seconds, [this] { btn_close.set_interactable(true); });
}

// Answers the letter objects in use, which are still hidden. A name is cut to the places that the banner has, but
// where the row stands follows the length of the whole name.
std::vector<object*> text_info::set_letters() {
  const std::size_t places = root.children().size();
  const std::u32string name = decode_utf8(strip_markup(data1.sub_text1));
  std::vector<object*> letters;
  for (const char32_t code : name.substr(0, places)) {
    letters.push_back(&root.child(letters.size()));
    letters.back()->get<text>().set(encode_utf8({&code, 1}));
  }
  if (centres_letters(kind_, name.size(), places)) {
    root.position = {(places - name.size()) * shift_per_empty_place, 0, 0};
    root.set_scale(name.size() > most_large_letters ? 1.1f : 1.25f);
  }
  win_king.set_active(true);
  return letters;
}

void text_info::hop_letters_in() {
  for (int i = 0; object * letter : set_letters()) {
    after(*letter, first_letter_seconds + 0.1f * i++, [this, letter] {
      letter->set_active(true);
      letter->position.y = 20;
      play(jump_to(*letter, {letter->position.x, 0, 0}, 20, 1, 0.4f));
      sound1.PlaySound(se_name::ACT1, 1);
    });
  }
}

void text_info::drum_letters_in() {
  for (int i = 0; object * letter : set_letters()) {
    after(*letter, first_letter_seconds + 0.15f * i++, [this, letter] {
      letter->set_active(true);
      letter->set_scale(2);
      play(scale_to(*letter, 1, 0.2f));
      sound1.PlaySound(se_name::TAIKO, 1);
    });
  }
}

// What a kind does not use is hidden already, so one way out serves them all.
void text_info::close() {
  if (std::exchange(closing_, true)) return;
  if (kind_ == window_type::TANSAKU_COMPLETE) sound1.PlaySound_one(se_name::BTN1, 1);
  message_script.set_active(false);
  win_king.set_active(false);
  text_small.set("");
  play(move_y(img_upper, band_gone_y, closing_seconds).ease(ease::in_cubic));
  play(move_y(img_under, -band_gone_y, closing_seconds).ease(ease::in_cubic));
  play(fade(back, 0, closing_seconds));
  after(self, closing_seconds, [this] { data1.sub_next = submode::OFF; });
}

}  // namespace orvanta
