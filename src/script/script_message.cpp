// The player's step, and its way through the script.
#include "script/script_message.h"

#include <algorithm>

#include "flow/main/main_controller.h"
#include "menus/panels/counters.h"
#include "menus/panels/panel_hp.h"
#include "platform/text/text.h"
#include "script/dialogs/choice_panel.h"
#include "script/dialogs/script_panel_ask.h"
#include "script/dialogs/script_panel_buy.h"
#include "script/dialogs/script_panel_factory.h"
#include "script/dialogs/script_panel_input.h"
#include "script/dialogs/script_panel_sell.h"
#include "state/data.h"

namespace orvanta {
namespace {

// close() blanks the text at once but leaves the window up this long; a rewind in the meantime
// calls the hiding off.
constexpr float seconds_until_hidden = 0.1f;
// A script that jumps this often without asking the player anything is going round in circles.
constexpr int most_unattended_jumps = 200;

}  // namespace

script_message::script_message(object& owner, main_controller& main, Adscontrol& adverts)
    : component(owner),
      main1(main),
      data1(main.data1),
      sound1(main.sound1),
      ads1(adverts),
      window_(owner.find("window")),
      text_(owner.find<text>("text_message")),
      cursor_(owner.find("wait_cursor")),
      name_plate_(owner.find("name_plate")),
      name_(owner.find<text>("name_plate/text_name")),
      king_(owner.find("king")),
      select2_(owner.find("select2").add<choice_panel>(2, [this](int option) { push_select2(option); })),
      select3_(owner.find("select3").add<choice_panel>(3, [this](int option) { push_select3(option); })),
      panel_item(owner.find<orvanta::panel_item>("panel_item")),
      panel_hp(owner.find<orvanta::panel_hp>("panel_hp")),
      sell_(owner.find("panel_sell").add<script_panel_sell>(main, panel_item)),
      ask_(owner.find("panel_ask").add<script_panel_ask>(main)),
      buy_(owner.find("panel_buy").add<script_panel_buy>(main)),
      buyf_(owner.find("panel_buyf").add<script_panel_buyf>(main)),
      factory_(owner.find("panel_factory").add<script_panel_factory>(main)),
      input_(owner.find("panel_input").add<script_panel_input>(main)) {
  // A dialog reports through this callback, and run_dialog() reads the string once the dialog has
  // switched itself off. The result is stored in a string of our own because the view need not
  // outlive the call.
  for (script_dialog* dialog : dialogs()) {
    dialog->on_result = [this](std::string_view result) { jump_from_panel = result; };
  }
  reset();
}

// The new commands go behind those already in the buffer, unless an [OPEN:n] threw the old ones
// away; only then does play start again from slot 0.
void script_message::add_text(std::string_view script_text) {
  if (script_text.empty()) return;
  data1.messege_end = false;
  // The buffer already holds the new script here, so this must be rewind() and not reset(), which
  // would set `cnt_line` to 0 and lose it.
  if (compile_script(*this, script_text, data1).restarted) {
    rewind();
    // Hidden until the script's own OPEN command has waited `wait_open` frames and shows it.
    window_.set_active(false);
  }
  // A closed window that was given nothing it can play stays closed, and says so.
  if (disp_line > cnt_line) data1.messege_end = true;
}

// Leaves `disp_line` and `cnt_line` both at 0, so unless text arrives first, the next update takes
// the script for one that has ended and calls finish(), which sets `messege_end`.
void script_message::reset() {
  cnt_line = 0;
  rewind();
  window_.set_active(false);
}

// The next text has to be added before the next update. With nothing in slot 0, on_update() would
// call finish() and close the window that was meant to stay open.
void script_message::middle_reset() {
  cnt_line = 0;
  rewind();
  // An opening tween may still be growing the window, and would overwrite the scale set below.
  kill_tweens(window_);
  window_.set_scale(1);
  window_.set_active(true);
}

// Nothing of the last script may live on to move the next one.
void script_message::rewind() {
  // A hide still pending from close() would otherwise switch off the window in the middle of the
  // new script.
  close_seq.kill();
  stop_typing();
  disp_line = cnt1 = select_wait = unattended_jumps_ = 0;
  text_.set("");
  cursor_.set_active(false);
  select2_.hide();
  select3_.hide();
  if (dialog_) dialog_->set_active(false);
  data1.messege_label.clear();
  data1.messege_end = false;
  data1.current_mes_param = 0;
}

void script_message::close() {
  stop_typing();
  text_.set("");
  data1.messege_end = true;
  panel_item.set_active(false);
  panel_hp.set_active(false);
  // The commands are blanked but `cnt_line` keeps its value, which finish() needs to place
  // `disp_line` behind it.
  std::ranges::fill(messagedata, mes_data{});
  close_seq.kill();
  close_seq = after(self, seconds_until_hidden, [this] { window_.set_active(false); });
}

void script_message::on_update() {
  // Holds the script after a stray answer. From 30, 29 updates only count down, the 30th clears
  // the text and closes both panels, and the 31st runs the next command.
  if (select_wait > 0) {
    if (--select_wait > 0) return;
    text_.set("");
    select2_.close();
    select3_.close();
    return;
  }
  if (disp_line > cnt_line) return;
  // Counted before the command runs, so a command sees 1 in its first frame and can do its setup
  // there.
  ++cnt1;
  // Running off the end closes the window just as [CLOSE] does.
  if (disp_line == cnt_line) return finish();
  // Off by default in every frame; wait_for_tap() switches it back on while it blinks.
  cursor_.set_active(false);
  run(messagedata[disp_line]);
}

// The commands that take time or choose their own way on. The rest are tests, or take effect and move on.
void script_message::run(mes_data& command) {
  switch (command.mode) {
    using enum mesmode;
    case OPEN: return open_window();
    case CLOSE: return finish();
    case MESSAGE: return show_page(command);
    case WAITFRAME: return wait_frames(command);
    case ENTER:
    case ENT_T: return wait_for_tap(command);
    case KING_ON: return bring_in_king();
    case KING_OFF: return send_king_away();
    case SELECT2: return offer_choice(select2_, command);
    case SELECT3: return offer_choice(select3_, command);
    case SET_ENEMY: return set_enemies(command);
    case TREASURE_RECOVER: return mend_treasures();
    case VOICEMAKE: return make_rumour(command);
    case VOICEOUT: return speak_rumour(command);
    case ADMOVIE: return show_advert();
    case PANEL_SELL:
    case PANEL_ASK:
    case PANEL_BUY:
    case PANEL_BUYF:
    case PANEL_FACTORY:
    case PANEL_INPUT: return run_dialog(command);
    default:
      // A test has already set `disp_line`, so a next() on top of it would skip a command.
      if (branch(command)) return;
      apply(command);
      return next();
  }
}

void script_message::next() {
  ++disp_line;
  cnt1 = 0;
}

// close() comes first, then `disp_line` goes one past `cnt_line`, the idle state in which
// on_update() returns early.
void script_message::finish() {
  close();
  disp_line = cnt_line + 1;
  cnt1 = 0;
}

std::optional<int> script_message::seek(std::string_view label) const {
  const std::optional<int> slot = find_label(label);
  if (!slot) data1.log.error("スクリプトのjump先が見つからない:{}", label);
  return slot;
}

// With nowhere to go the window closes, so that the event can end.
void script_message::jump_to(std::string_view label) {
  // Lands on the label itself, so the next update runs that LABEL and publishes it. The label may
  // be a view into the current command, which finish() blanks, so seek() logs it beforehand.
  const std::optional<int> slot = seek(label);
  slot ? land(*slot, label) : finish();
}

// Lands behind the label, which is therefore not published. A script that lacks the label simply goes on.
void script_message::jump_past(std::string_view label) {
  const std::optional<int> slot = seek(label);
  if (!slot) return next();
  land(*slot, label);
  // If land() gave up, `disp_line` is already beyond `cnt_line` and has to stay there.
  if (disp_line < cnt_line) next();
}

void script_message::land(int slot, std::string_view label) {
  // The 201st jump in a row ends the script. A tap, an answered choice, an opened dialog or a
  // rewind sets the count back to 0.
  if (++unattended_jumps_ > most_unattended_jumps) {
    data1.log.error("スクリプトが終わらない:{}", label);
    return finish();
  }
  disp_line = slot;
  cnt1 = 0;
}

void script_message::jump_if(bool condition, std::string_view label) {
  condition ? jump_to(label) : next();
}

void script_message::jump_past_if(bool condition, std::string_view label) {
  condition ? jump_past(label) : next();
}

std::array<script_dialog*, 6> script_message::dialogs() const {
  return {&sell_, &ask_, &buy_, &buyf_, &factory_, &input_};
}

void script_message::run_dialog(const mes_data& command) {
  // The first frame opens the dialog and drops the previous result. Later frames wait until the
  // dialog is inactive, then jump to the label it reported.
  if (cnt1 == 1) {
    jump_from_panel.clear();
    unattended_jumps_ = 0;
    dialog_ = &open_dialog(command);
  } else if (!dialog_->self.active()) {
    jump_to(jump_from_panel);
  }
}

script_dialog& script_message::open_dialog(const mes_data& command) {
  // A shop's own purse would drop onto the item counter.
  const bool show_purse = !panel_item.self.active();
  switch (command.mode) {
    using enum mesmode;
    case PANEL_SELL: sell_.set_item(command.item1, command.item2, command.item3, command.prm1); return sell_;
    case PANEL_ASK: ask_.ask({command.sel1, command.sel2, command.sel3, command.sel4}); return ask_;
    case PANEL_BUY: buy_.first(command.prm1, show_purse); return buy_;
    case PANEL_BUYF: buyf_.first(command.prm1, show_purse); return buyf_;
    case PANEL_FACTORY: factory_.first(); return factory_;
    // run() sends only the six dialog modes here, so what is left is PANEL_INPUT.
    default: input_.ask(); return input_;
  }
}

}  // namespace orvanta
