/*
 * Runs the title screen as a state machine: on_update calls the method of the current tmode, and
 * enter() moves to the next state and restarts cnt1. The path is TITLE, PREPARE1, PREPARE2,
 * PREPARE3, PREPARE7, then OPENING or NOMAL_START, and END, where nothing more happens here. It
 * cannot pass PREPARE2 until backend_controller has set backend_success_all, nor PREPARE3 if a
 * newer version is published.
 */
#include "flow/story/title.h"

#include "flow/main/main_controller.h"
#include "flow/online/backend_controller.h"
#include "flow/story/drifting_mist.h"
#include "platform/device/device_services.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/graphic.h"
#include "platform/scene/stage.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr float loading_time = 1.5f;
// Half the full bar's width, which set_bar and grow_bar use to hold its left end still.
constexpr float bar_half_width = 100;
constexpr mist_bank opening_mist{.lowest_y = -200, .highest_y = 200, .least_alpha = 0.2f, .most_alpha = 0.8f};

// The choices in a SELECT recur word for word as LB labels, and JUMP names a label too, so change
// them together.
constexpr const char* kings_talk[] = {
    "[OPEN:60][KING+][BGM:MORI1]",
    "[WAIT:40]よくきたね[ENTER]",
    "ようこそ\nここは{いにしえの王国}じゃ[ENTER]",
    "フレッシュな冒険者さんだね[ENTER]",
    "ここは王国といっても\nすでに滅びてる王国じゃ[ENTER]",
    "みてのとおり\nわしも亡霊じゃ[ENTER]",
    "ちなみにこの像は\nありし日のワシじゃ\nカッコイイだろ[SELECT:そ、そうだね|べつに…]",
    "[LB:そ、そうだね]おっ\nキミはみどころあるね[ENTER][JUMP:その２]",
    "[LB:べつに…]昔は超イケメンだったんじゃぞ[ENTER][JUMP:その２]",
    "[LB:その２]ところでキミは\n宝探しにきたんでしょ？[SELECT:はい|なぜ知ってるの]",
    "[LB:はい]すなおじゃな\nまあここは有名だからなあ[ENTER][JUMP:その３]",
    "[LB:なぜ知ってるの]ここにはそういう…\n<color=#665647>(ちょっと変わった)</color>人しか来ないし[ENTER][JUMP:その３]",
    "[LB:その３]たしかにこの森には\nお宝がたくさん眠っているんだ[ENTER]",
    "どうかね[ENTER]",
    "よければワシがお宝の探し方を\n教えてやろうか[SELECT:ぜひおしえて|ひまなの？]",
    "[LB:ぜひおしえて]ほほほ\nよしはじめるぞ[WAIT:30][KING-][WAIT:20][CLOSE]",
    "[LB:ひまなの？]ひ、ひまとか言うな\n教えるのはわしの趣味なんじゃ[ENTER]",
    "よしいくぞ[WAIT:30][KING-][WAIT:20][CLOSE]",
};

// The bar grows from its left end; `share` is 0 to 1.
void set_bar(object& bar, float share) {
  // A tween still running from grow_bar would go on overwriting the values set here.
  kill_tweens(bar);
  // For a centred bar 200 wide, a share of 0.5 puts the middle at -50 and half the shown width at
  // 50, so the left end stays at -100.
  bar.position.x = (share - 1) * bar_half_width;
  bar.scale.x = share;
}

void grow_bar(object& bar, float share, float seconds) {
  kill_tweens(bar);
  // Both tweens need the same duration and linear easing, or the left end would wander while the
  // bar grows.
  play(move_x(bar, (share - 1) * bar_half_width, seconds).ease(ease::linear));
  play(scale_x(bar, share, seconds).ease(ease::linear));
}

}  // namespace

title::title(object& owner, main_controller& hub, backend_controller& connection, const device_services& device)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      voice1(hub.voice1),
      backend_cont1(connection),
      device_(device),
      pf_message(owner.find("pf_message")),
      message_script(pf_message.get<script_message>()),
      canvas_op(owner.find("canvas_op")),
      canvas_title(owner.find("canvas_title")),
      fade(owner.find("fade")),
      text_start(owner.find("text_start")),
      bar_waku(owner.find("bar_waku")),
      bar(owner.find("bar")) {
  // The game starts by itself once it is ready.
  button& btn_start = owner.find<button>("btn_start");
  btn_start.on_click = [this] { push_title_start(); };
  btn_start.set_enabled(false);
  // A flag left set would keep backend_controller from opening its error panel.
  data1.exist_panel_error = false;
}

void title::on_update() {
  // Counted before the dispatch, so a state's first frame sees cnt1 at 1, which the methods below
  // use for work done once.
  ++cnt1;
  switch (tmode) {
    case titlemode::TITLE: return start_loading_bar();
    case titlemode::PREPARE1: return prepare_texts();
    case titlemode::PREPARE2: return connect();
    case titlemode::PREPARE3: return compare_versions();
    case titlemode::PREPARE7: return load_sounds();
    case titlemode::OPENING: return opening();
    case titlemode::NOMAL_START: return resume_game();
    default: return;
  }
}

void title::enter(titlemode state) {
  tmode = state;
  cnt1 = 0;
}

void title::push_title_start() {
  text_start.set_active(false);
  // A player still in the tutorial gets the king's talk; any other progress resumes the game.
  enter(data1.player1.progress == game_progress::TUTORIAL ? titlemode::OPENING : titlemode::NOMAL_START);
}

void title::start_loading_bar() {
  if (cnt1 == 1) {
    set_bar(bar, 0);
    // The tween is not waited for: the state changes at frame 30 and the bar may go on growing
    // during the next ones.
    grow_bar(bar, 0.5f, loading_time);
  } else if (cnt1 == 30) {
    enter(titlemode::PREPARE1);
  }
}

void title::prepare_texts() {
  data1.replace_item_event_name();
  main1.disp_text_now();
  enter(titlemode::PREPARE2);
}

void title::connect() {
  // start_connect_all clears backend_success_all, so the check below cannot be met by an earlier
  // success. There is no time-out here: after a failure the error panel's retry starts the queue
  // again and this state keeps waiting.
  if (cnt1 == 1) backend_cont1.start_connect_all();
  if (!data1.backend_success_all) return;
  data1.log.trace("通信成功");
  enter(titlemode::PREPARE3);
}

void title::compare_versions() {
  const int published = data1.version_number_to_int(data1.version_from_backend);
  const int own = data1.version_number_to_int(device_.app_version());
  data1.log.trace("version: published {}, this app {}", published, own);
  // An equal or newer app goes on. An older one ends in END behind the version panel, with no way
  // on from there.
  if (own < published) {
    self.world().instantiate("prefab/pf_panel_version");
    enter(titlemode::END);
  } else {
    enter(titlemode::PREPARE7);
  }
}

void title::load_sounds() {
  sound1.se_data_load();
  const int loaded = data1.se_load_complete;
  if (loaded < sound_controller::SEMAX) {
    // Sounds fill the second half of the bar: with half of them loaded the share is 0.75. The
    // tween restarts when the count changes, not every frame, so it has time to move.
    if (loaded != last_cnt) grow_bar(bar, 0.5f + 0.5f * loaded / sound_controller::SEMAX, 0.2f);
    last_cnt = loaded;
    // Held at 0 while sounds load, so the 30 frames below run from the moment the last one is in
    // and the full bar can be seen.
    cnt1 = 0;
    return;
  }
  set_bar(bar, 1);
  if (cnt1 == 30) {
    bar_waku.set_active(false);
    bar.set_active(false);
    push_title_start();
  }
}

void title::opening() {
  main1.touch_input();  // The main loop leaves the touches alone on the title.
  if (cnt1 == 1) begin_talk();
  // The flag is cleared as it is read, so one finished talk starts the tutorial once.
  if (std::exchange(data1.messege_end, false)) begin_tutorial();
}

void title::begin_talk() {
  canvas_op.add<drifting_mist>(main1.sprite_data("mist1"), opening_mist, data1.random);
  canvas_title.set_active(false);
  canvas_op.set_active(true);
  pf_message.set_active(true);
  fade.look()->tint = colours::white;
  // Qualified, because the member `fade` hides the tween function of that name.
  play(orvanta::fade(fade, 0, 5).delay(0.5f));
  for (const char* script : kings_talk) message_script.add_text(script);
}

void title::begin_tutorial() {
  data1.data_renew_in_mist();
  voice1.flg_voice_renew = true;
  main1.tuto_system_set(true);
  after(self, 1, [this] {
    main1.tuto_mode_reset(tuto_mode::LOOK_MODE);
    data1.look_start_mode = lookmode::START_TUTORIAL;
    data1.mode_next = gamemode::LOOK;
  });
  // Entered at once, not after the delay, so opening() does not run during the second before the
  // mode changes.
  enter(titlemode::END);
}

void title::resume_game() {
  // Stays at least 45 frames on this state, and for longer if the backend has not succeeded.
  if (cnt1 < 45 || !data1.backend_success_all) return;
  // Must come before the test of flg_mist_active, which decides whether the map is opened from
  // here.
  main1.judge_mist_come();
  // A mist show opens the world map by itself.
  if (!data1.flg_mist_active) {
    data1.check_live_mark_disp();
    data1.mode_next = gamemode::MOVE;
    sound1.load_bgm(back_sound::FIELD, false, 0.5f);
    sound1.bgm_playing = true;
    self.world().assets.release_unreferenced();
  }
  enter(titlemode::END);
}

}  // namespace orvanta
