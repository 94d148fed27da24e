/*
 * Works through a queue of backend commands with a state machine that on_update advances by one
 * step a frame. start_queue fills comset and sets START, issue_next sends the command at com_cnt1,
 * and the reply's accept method sets SUCCESS, which moves on to the next command until NONE
 * completes the queue. An error reply or a time-out leads to FAIL and the error panel. Replies
 * change little but mode1 and the game data, so the next request goes out from on_update, not from
 * a callback.
 */
#include "flow/online/backend_controller.h"

#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

// Counted in calls of on_update, so its length in seconds follows the frame rate.
constexpr int timeout_frames = 300;
constexpr float return_delay_seconds = 1.5f;
constexpr auto title_data_keeps_for = 30min;
// Japan has no summer time, so a fixed offset is enough.
constexpr auto japan_ahead_of_utc = 9h;

}  // namespace

backend_controller::backend_controller(object& owner, backend& service, data& state, voice_controller& rumours,
                                       sound_controller& sound)
    : component(owner), service_(service), data1(state), voice1(rumours), sound1(sound) {}

void backend_controller::start_connect_all() {
  start_queue({backend_command::LOGIN, backend_command::TIME, backend_command::TITLEDATA});
}

void backend_controller::start_connect_time() {
  data1.log.trace("start_connect_time");
  // Must be worked out before start_queue, which overwrites the timestamp. After 31 minutes the
  // queue is TIME, TITLEDATA; after exactly 30 it is TIME alone, as NONE in the second slot ends
  // it.
  const bool long_away = data1.device_now() - data1.timestamp_at_network > title_data_keeps_for;
  start_queue({backend_command::TIME, long_away ? backend_command::TITLEDATA : backend_command::NONE});
}

// Replaces whatever queue is running. The new run number makes replies to the old one count for
// nothing, and the timestamp marks the start of the attempt, whether or not it succeeds.
void backend_controller::start_queue(const std::array<backend_command, 5>& commands) {
  data1.timestamp_at_network = data1.device_now();
  data1.backend_success_all = false;
  comset = commands;
  com_cnt1 = 0;
  mode1 = connect_mode::START;
  ++queue_run_;
}

void backend_controller::on_update() {
  switch (mode1) {
    case connect_mode::NONE: break;
    case connect_mode::START: issue_next(); break;
    case connect_mode::CONNECTING:
      // The request is not withdrawn: a late reply lets the queue go on.
      if (++timeout_cnt >= timeout_frames) mode1 = connect_mode::FAIL;
      break;
    case connect_mode::SUCCESS:
      ++com_cnt1;
      mode1 = connect_mode::START;
      break;
    case connect_mode::FAIL: show_failure(); break;
    case connect_mode::COMPLETE: complete_queue(); break;
  }
}

void backend_controller::issue_next() {
  // The queue needs a NONE among its five slots, so it holds four commands at most: at() throws
  // once com_cnt1 reaches 5.
  const backend_command command = comset.at(com_cnt1);
  if (command == backend_command::NONE) {
    mode1 = connect_mode::COMPLETE;
    return;
  }
  // Set before the command goes out, so that a reply delivered during the call is not overwritten
  // with CONNECTING.
  mode1 = connect_mode::CONNECTING;
  timeout_cnt = 0;
  command_start(command);
}

void backend_controller::show_failure() {
  // Back to NONE at once, so that one failure asks for one panel. A late reply of the same run can
  // still set SUCCESS from here and carry the queue on to complete_queue, which turns the music
  // back on.
  mode1 = connect_mode::NONE;
  if (data1.exist_panel_error) return;
  self.world().instantiate("prefab/pf_panel_error");
  sound1.bgm_mute(true);
}

void backend_controller::complete_queue() {
  sound1.bgm_mute(false);
  data1.backend_success_all = true;
  mode1 = connect_mode::NONE;
}

template <class Value>
backend_handler<Value> backend_controller::reply_to(void (backend_controller::*accept)(const Value&)) {
  // The handler holds a handle and the run number instead of relying on `this`, since the reply
  // may come after this component has gone or the queue has restarted. A request sent in run 3 and
  // answered in run 4 is dropped, even if it reports an error.
  return [client = handle(*this), run = queue_run_, accept](const backend_reply<Value>& reply) {
    if (!client || client->queue_run_ != run) return;
    if (!reply.value) return client->fail(reply.error);
    (*client.*accept)(*reply.value);
  };
}

void backend_controller::command_start(backend_command command) {
  data1.log.trace("command_start : {}", enum_name(command));
  switch (command) {
    case backend_command::LOGIN:
      return service_.login(data1.player1.custom_id, reply_to(&backend_controller::accept_login));
    case backend_command::TIME: return service_.server_time(reply_to(&backend_controller::accept_time));
    case backend_command::TITLEDATA: return service_.title_data(reply_to(&backend_controller::accept_title_data));
    case backend_command::UPDATE_MYDATA: {
      const std::string player_data = tables_in_folder(self.world().assets.folder())("data/playerdata");
      return service_.user_data({{"Quests", player_data}}, reply_to(&backend_controller::accept_user_data));
    }
    // The same call as for UPDATE_MYDATA, but with no values to send.
    case backend_command::GET_MYDATA: return service_.user_data({}, reply_to(&backend_controller::accept_user_data));
    case backend_command::GET_FILE: return service_.title_data(reply_to(&backend_controller::accept_content_address));
    case backend_command::NONE: break;
  }
}

void backend_controller::accept_login(const std::string& player_id) {
  data1.log.trace("LOGIN SUCCESS: {}", player_id);
  data1.backend_login = true;
  mode1 = connect_mode::SUCCESS;
}

void backend_controller::accept_time(const date_time& server_time) {
  data1.log.trace("GET TIME SUCCESS: {}", to_iso_text(server_time));
  // Adding this offset to the device clock gives Japanese time. With the server at 03:00 UTC and
  // the device at 12:10, it is 12:00 - 12:10, or minus ten minutes. It is set first, so that the
  // calls below find it up to date.
  data1.timediff_main = server_time + japan_ahead_of_utc - data1.device_now();
  data1.hp_recovery_time_elapsed();
  voice1.voice_proc_when_return_forground();
  mode1 = connect_mode::SUCCESS;
}

void backend_controller::accept_title_data(const title_values& values) {
  // Both values are checked before either is stored, so an unusable reply leaves the earlier
  // version and news as they were.
  const auto version = values.find("version");
  const auto news = values.find("news_data");
  if (version == values.end() || news == values.end() || data1.version_number_to_int(version->second) == 0) {
    // Not a success, so the command runs into its time-out.
    data1.log.error("the title data lacks a usable version or the news");
    return;
  }
  data1.version_from_backend = version->second;
  data1.load_news_parameter(news->second);
  mode1 = connect_mode::SUCCESS;
}

void backend_controller::accept_user_data(const title_values& values) {
  for (const char* name : {"com1", "Quests"}) {
    if (const auto kept = values.find(name); kept != values.end()) data1.log.trace("{}: {}", name, kept->second);
  }
  mode1 = connect_mode::SUCCESS;
}

// Where content is downloaded from is published with the title data.
void backend_controller::accept_content_address(const title_values& values) {
  const auto address = values.find("content_address");
  // Fails at once, where accept_title_data lets the time-out run.
  if (address == values.end()) return fail("the title data names no content address");
  data1.log.trace("GET FILE SUCCESS: {}", address->second);
  mode1 = connect_mode::SUCCESS;
}

void backend_controller::fail(std::string_view report) {
  data1.log.error("データ取得失敗:{}", report);
  mode1 = connect_mode::FAIL;
}

void backend_controller::focus_changed(bool has_focus) {
  if (data1.mode_now == gamemode::TITLE) return;
  // Drops a time request that is still waiting out its delay, so leaving and coming back quickly
  // does not start two queues.
  seq_background.kill();
  if (!has_focus) return go_to_background();
  // The panel's retry will fetch the time, unless the panel is only still telling of a late success.
  if (data1.exist_panel_error && !data1.backend_success_all) return;
  seq_background = after(self, return_delay_seconds, [this] { start_connect_time(); });
}

void backend_controller::go_to_background() {
  data1.log.trace("バックグランド移行処理");
  data1.begin_absence();
  // The radar's work for the absence also writes to the player, so it comes before the saves.
  voice1.voice_proc_when_go_background();
  data1.saves.together([this] {
    data1.save_player_status();
    data1.save_area_data();
    voice1.save_voice_pool();
  });
}

}  // namespace orvanta
