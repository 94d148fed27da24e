/*
 * Plays sound effects and music. An effect goes straight to a source, whereas music passes from
 * bgm_play through load_bgm, which loads the clip, to proc_play_bgm, which starts it hard or
 * cross-faded. Two music channels swap the roles of current and other, and what is heard is the
 * product of gain, track volume and player volume. The request number ties a finished load to the
 * latest wish, so whatever cancels music must raise it.
 */
#include "presentation/sound_controller.h"

#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/base/logger.h"
#include "platform/base/random_source.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "presentation/sound_tables.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int most_loads_under_way = 7;
constexpr float battle_pause = 0.4f;
constexpr float fade_seconds = 1.5f;
constexpr float smooth_fade_seconds = 3;
constexpr float mute_seconds = 1;

}  // namespace

sound_controller::sound_controller(object& owner, audio_device& device, data& data1)
    : owner_(owner),
      assets_(owner.world().assets),
      data1(data1),
      audios_one(device),
      audios_bgm{{owner, device}, {owner, device}} {
  for (int i = 0; i < CHMAX; ++i) audios_se.emplace_back(device);
  set_volume();
  // Again on the first frame: the saved volumes are loaded after the services are made.
  after(owner, 0, [this] { set_volume(); });
}

// The record holds percentages: 50 becomes 0.5. A channel already playing hears the change only at
// its next set_gain, which bgm_volume_set brings about.
void sound_controller::set_volume() {
  volume_se = data1.player1.volume_se / 100.0f;
  volume_music = data1.player1.volume_music / 100.0f;
}

void sound_controller::play_effect(audio_source& source, se_name n, float pitch) {
  source.set_clip(clip_se[n]);
  // BTN1, at 0.7 in the table, plays at 0.35 when the player's volume is 50. Sources are reused,
  // so clip, volume and pitch are set anew for each sound.
  source.set_volume(volume_se * se_table[n].vol);
  source.set_pitch(pitch);
  source.play();
}

void sound_controller::PlaySound(se_name n, float pitch) {
  play_effect(audios_se[channel_num], n, pitch);
  // The sources are taken in turn, so the thirteenth sound reuses the first one's source even if
  // that is still playing.
  channel_num = (channel_num + 1) % CHMAX;
}

void sound_controller::PlaySound_one(se_name n, float pitch) {
  play_effect(audios_one, n, pitch);
}

void sound_controller::se_data_load() {
  // With 10 loads done and 17 started this returns. One call starts at most one load, so it has to
  // be called repeatedly.
  if (se_start_cnt >= SEMAX || se_start_cnt >= data1.se_load_complete + most_loads_under_way) return;
  // The index is fixed before loading, so clips may finish in any order and still land in their
  // own places.
  const int index = se_start_cnt++;
  assets_.load_clip(std::string(se_table[index].file), owner_, [this, index](std::shared_ptr<audio_clip> clip) {
    // A clip that failed still counts, or the title would wait for it for ever.
    if (!clip) data1.log.error("効果音を読みこめない: {}", se_table[index].file);
    clip_se[index] = std::move(clip);
    ++data1.se_load_complete;
  });
}

void sound_controller::bgm_play(back_sound bgm1, bool fade, float delay) {
  bgm_playing = true;
  load_bgm(bgm1, fade, delay);
  assets_.release_unreferenced();
}

void sound_controller::bgm_play_area() {
  if (!data1.flg_mist_active) bgm_play(data1.group_of_area(data1.player1.area).bgm, true, 0);
}

// Does not look at the mist flag, and asks for a hard start; a track whose table entry demands a
// cross-fade still gets one.
void sound_controller::bgm_play_area_mistout() {
  bgm_play(data1.group_of_area(data1.player1.area).bgm, false, 0);
}

int sound_controller::bgm_field_num_select() {
  // Hour 15 gives 1, or 3 in LOOK mode; an even hour gives 0 or 2.
  bgm_field_num = (data1.hour_of_game() & 1) + (data1.mode_now == gamemode::LOOK ? 2 : 0);
  return bgm_field_num;
}

void sound_controller::load_bgm(back_sound bgm1, bool fade, float delay1) {
  const music_track track = music_of(bgm1, bgm_field_num_select());
  // A place without music of its own lets the music go on, and it stays the track that mutes and comes back.
  if (track.file.empty()) return;
  current_volume_music = track.vol;
  // Asking for the track already chosen lets it play on without a restart.
  if (track.file == current_fn) return;

  // Must be worked out before current_fn is overwritten, as it compares the new track with the
  // old.
  const bool smooth = bgm1 == back_sound::FIELD && are_twin_arrangements(track.file, current_fn);
  // The table's way of starting overrides the caller's `fade`, and for battle music the caller's
  // delay as well.
  if (track.start != music_start::as_asked) fade = track.start == music_start::cross_fade;
  if (track.start == music_start::hard_after_pause) delay1 = battle_pause;

  current_fn = track.file;
  // A request that overtakes another takes its source, so that the track still playing is the one that fades.
  if (!std::exchange(music_loading_, true)) current_bgm_ch = 1 - current_bgm_ch;
  const int request = ++music_request_;

  assets_.load_clip(std::string(current_fn), owner_, [=, this](std::shared_ptr<audio_clip> clip) {
    // A newer request or a stop has raised the number meanwhile, so this clip is dropped and the
    // newer state left alone.
    if (request != music_request_) return;
    music_loading_ = false;
    if (!clip) return data1.log.error("音楽を読みこめない: {}", current_fn);
    current().source.set_clip(std::move(clip));
    proc_play_bgm(fade, smooth, delay1);
  });
}

void sound_controller::set_gain(music_channel& channel, float gain) const {
  channel.gain = gain;
  // Full gain on a track of volume 0.2 with the player at 50 gives 0.1.
  channel.source.set_volume(gain * channel.track_volume * volume_music);
}

tween sound_controller::fade_gain(music_channel& channel, float to, float seconds) const {
  return tween(channel.fades, seconds, [this, &channel, to] {
    // `from` is read when the outer function runs, so a fade interrupted at 0.4 is taken up from
    // there without a jump.
    return [this, &channel, to, from = channel.gain](float t) { set_gain(channel, from + (to - from) * t); };
  });
}

void sound_controller::proc_play_bgm(bool fade, bool smooth, float delay) {
  // A start still waiting and fades still running belong to the previous change and would disturb
  // this one.
  delayed_start_.kill();
  kill_tweens(current().fades);
  kill_tweens(other().fades);
  current().source.set_loop(true);
  current().track_volume = current_volume_music;
  if (fade) {
    cross_fade(smooth);
  } else {
    start_at_once(delay);
  }
}

void sound_controller::start_at_once(float delay) {
  bgm_intrrupt_time = 0;
  set_gain(other(), 0);
  other().source.stop();
  audio_source& fresh = current().source;
  fresh.set_position(0);
  set_gain(current(), 1);
  // The handle is kept so that a stop or another track can cancel the start during the pause.
  delayed_start_ = after(owner_, delay, [&fresh] { fresh.play(); });
}

void sound_controller::cross_fade(bool smooth) {
  audio_source& fresh = current().source;
  audio_source& old = other().source;
  const float seconds = smooth ? smooth_fade_seconds : fade_seconds;
  const float length = fresh.clip()->length();
  // Twin arrangements carry on from the old track's position to keep in step. Otherwise the start
  // is the stored position: with 95 seconds stored and a clip of 60, a random place is taken
  // instead.
  const float from = smooth ? old.position() : bgm_intrrupt_time;

  fresh.set_position(from > length ? data1.random.real(0, length) : from);
  // Silenced before it plays, or the channel would be heard at the gain its last track left.
  set_gain(current(), 0);
  fresh.play();
  play(fade_gain(current(), 1, seconds).ease(ease::linear));
  play(fade_gain(other(), 0, seconds).ease(ease::linear).on_complete([&old] { old.stop(); }));
  // Stored for the next plain cross-fade, so going back to the old track resumes it about where it
  // was left. This must follow the reading of the stored value above.
  bgm_intrrupt_time = old.position();
}

// Also calls off a track that was about to begin.
void sound_controller::forget_track() {
  bgm_playing = false;
  // With no name remembered, the same track can be started again.
  current_fn = {};
  // The cancelled load returns before it clears this flag, so it is cleared here.
  music_loading_ = false;
  ++music_request_;
  delayed_start_.kill();
  assets_.release_unreferenced();
}

void sound_controller::bgm_stop() {
  forget_track();
  // Read before the sources are stopped.
  bgm_intrrupt_time = current().source.position();
  for (music_channel& channel : audios_bgm) channel.source.stop();
}

void sound_controller::bgm_fadeout() {
  if (!bgm_playing) return;
  forget_track();
  for (music_channel& channel : audios_bgm) {
    // Decided now, because a new track may swap the channels before the fade ends.
    const bool is_current = &channel == &current();
    kill_tweens(channel.fades);
    play(fade_gain(channel, 0, fade_seconds).on_complete([this, &channel, is_current] {
      if (is_current) bgm_intrrupt_time = channel.source.position();
      channel.source.stop();
    }));
  }
}

void sound_controller::bgm_mute(bool on) {
  // Music that is on its way out stays out: a treasure's jingle must not bring the battle's theme back.
  if (!bgm_playing) return;
  kill_tweens(current().fades);
  // Only the gain moves; the source plays on, so the music comes back further along.
  play(fade_gain(current(), on ? 0 : 1, mute_seconds));
}

// A track on its way out keeps going out, and a muted one stays silent.
void sound_controller::bgm_volume_set(int) {
  for (music_channel& channel : audios_bgm) set_gain(channel, channel.gain);
}

}  // namespace orvanta
