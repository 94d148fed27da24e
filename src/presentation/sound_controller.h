// The sound effects, on a ring of sources, and the music, on two that cross-fade; both at the player's volumes.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"
#include "state/tables/sound_types.h"

namespace orvanta {

class asset_store;
class data;

class sound_controller {
 public:
  static constexpr int SEMAX = enum_count<se_name>;
  static constexpr int CHMAX = 12;

  // Its loads and fades belong to `owner`.
  sound_controller(object& owner, audio_device& device, data& data1);

  // Set by whatever starts music; only music that is playing can fade out.
  bool bgm_playing = false;

  // Takes the volumes from the player record.
  void set_volume();

  void PlaySound(se_name n, float pitch);
  // On a source of its own, so that each call cuts off the one before.
  void PlaySound_one(se_name n, float pitch);
  // Starts one more effect loading, unless seven are under way. `se_load_complete` of `data` counts those done.
  void se_data_load();

  void bgm_play(back_sound bgm1, bool fade, float delay);
  void bgm_play_area();
  void bgm_play_area_mistout();
  void load_bgm(back_sound bgm1, bool fade, float delay1);
  void bgm_stop();
  void bgm_fadeout();
  void bgm_mute(bool on);
  void bgm_volume_set(int ignored = 0);
  int bgm_field_num_select();

 private:
  struct music_channel {
    music_channel(object& parent, audio_device& device) : fades(parent.add_child("music")), source(device) {}

    object& fades;  // Owns the source's tweens.
    audio_source source;
    float track_volume = 1;  // The own volume of the track on this source.
    // How far the fades have brought it, 0 to 1. The player's music volume is applied on top at every step, so that
    // a change of volume in the middle of a fade is heard at once and the fade ends at the new volume.
    float gain = 0;
  };

  music_channel& current() { return audios_bgm[current_bgm_ch]; }
  music_channel& other() { return audios_bgm[1 - current_bgm_ch]; }
  void set_gain(music_channel& channel, float gain) const;
  tween fade_gain(music_channel& channel, float to, float seconds) const;

  void play_effect(audio_source& source, se_name n, float pitch);
  void proc_play_bgm(bool fade, bool smooth, float delay);
  void start_at_once(float delay);
  void cross_fade(bool smooth);
  void forget_track();

  object& owner_;
  asset_store& assets_;
  data& data1;

  enum_array<se_name, std::shared_ptr<audio_clip>> clip_se;
  std::deque<audio_source> audios_se;
  audio_source audios_one;
  int channel_num = 0;
  int se_start_cnt = 0;
  float volume_se = 0;

  music_channel audios_bgm[2];
  int current_bgm_ch = 0;
  int bgm_field_num = 0;
  float volume_music = 0;
  float current_volume_music = 1;
  float bgm_intrrupt_time = 0;
  std::string_view current_fn;
  // Counts requests for music, so that a load that has been overtaken starts nothing.
  int music_request_ = 0;
  bool music_loading_ = false;
  timeline delayed_start_;
};

}  // namespace orvanta
