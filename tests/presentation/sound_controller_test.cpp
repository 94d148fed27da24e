/*
 * Plays effects and music through a loopback device and judges them by the samples that come out.
 * The fixture's listen advances the world and the device together and returns the sound of those
 * frames, and energy reduces it to one number for comparing loudness. Where loudness is not
 * enough, zero crossings tell the pitch, likeness tells which part of a track is playing, and a
 * second controller on its own device serves as the reference. The keys in started show which
 * clips were begun, audible or not.
 */
#include "presentation/sound_controller.h"

#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/scene/frame_time.h"
#include "support/presentation_test.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

struct sound_controller_test : presentation_test {
  sound_controller_test() {
    device->observe([this](const std::string& key) { started.push_back(key); });
  }

  void load_effects() {
    // One round more than there are effects, which gives the last load a frame to report.
    for (int frame = 0; frame <= sound_controller::SEMAX; ++frame) {
      sound1.se_data_load();
      step();
    }
  }

  std::vector<float> listen(int frames) {
    std::vector<float> heard;
    for (int i = 0; i < frames; ++i) {
      // The world moves first, so that what the controller decides in this frame is already in the
      // samples rendered for it.
      step();
      device->update(frame_seconds);
      const std::vector<float> samples = device->render(frame_seconds);
      heard.insert(heard.end(), samples.begin(), samples.end());
    }
    return heard;
  }

  static double energy(const std::vector<float>& samples) {
    double sum = 0;
    // The sum of squares, so half the amplitude gives a quarter of the energy. It also grows with
    // time, so compared stretches should be equally long.
    for (const float each : samples) sum += each * each;
    return sum;
  }

  std::vector<std::string> started;
  std::unique_ptr<loopback_audio_device> device = open_loopback_audio_device();
  sound_controller sound1{world.root().add_child("sound"), *device, data1};
};

TEST_F(sound_controller_test, pitch_and_volume_change_what_is_heard) {
  load_effects();
  const auto heard = [&](int volume, float pitch) {
    data1.player1.volume_se = volume;
    // A new volume in the player's data takes effect through this call.
    sound1.set_volume();
    sound1.PlaySound(se_name::GOOD, pitch);
    // Four seconds let the effect finish, so the whole of it is measured and nothing runs into the
    // next one.
    return energy(listen(240));
  };
  const double plain = heard(100, 1);
  // Half the volume halves each sample, and 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(heard(50, 1) / plain, 0.25, 0.02);
  EXPECT_NEAR(heard(100, 2) / plain, 0.5, 0.08) << "an octave up is over in half the time";

  // And it is higher: the wave crosses zero twice as often while it sounds.
  const auto crossings = [&](float pitch) {
    sound1.PlaySound(se_name::GOOD, pitch);
    const std::vector<float> samples = listen(6);
    int count = 0;
    // Counts the changes of sign between neighbouring samples. Just six frames are used, so that
    // the sound still lasts at either pitch.
    for (std::size_t i = 1; i < samples.size(); ++i) count += (samples[i - 1] < 0) != (samples[i] < 0);
    listen(240);
    return count;
  };
  const int low = crossings(1);
  EXPECT_GT(low, 20);
  EXPECT_NEAR(static_cast<double>(crossings(2)) / low, 2, 0.3);
}

TEST_F(sound_controller_test, twelve_effects_sound_together_and_the_thirteenth_cuts_off_the_first) {
  load_effects();
  // Starts the long jingle first and then the clicks, all in one frame. Once the short clicks are
  // over, whatever is left must be the jingle.
  const auto jingle_heard_after_clicks = [&](int clicks) {
    sound1.PlaySound(se_name::TRE_JINGLE, 1);
    for (int i = 0; i < clicks; ++i) sound1.PlaySound(se_name::CLICK, 1);
    listen(30);  // Past the clicks, well within the jingle.
    const double rest = energy(listen(30));
    listen(300);
    return rest;
  };
  // The jingle and 11 clicks make twelve and all fit. With 12 clicks there are thirteen, and the
  // oldest, the jingle, has to give way.
  EXPECT_GT(jingle_heard_after_clicks(11), 0);
  EXPECT_EQ(jingle_heard_after_clicks(12), 0);
}

TEST_F(sound_controller_test, a_cross_fade_passes_from_the_old_track_to_the_new) {
  sound1.bgm_play(back_sound::OPENING, false, 0);
  // The average for 30 frames out of 180, so that it can be set against the 30-frame stretches
  // below.
  const double before = energy(listen(180)) / 6;
  // The temple's ambience is far quieter than any tune.
  sound1.bgm_play(back_sound::TEMPLE, true, 0);
  // During the first half second the old tune is still fading, so far more is heard than the
  // ambience alone could give. By frame 100 just the quiet new track is left.
  const double early = energy(listen(30));
  listen(70);
  const double after = energy(listen(30));
  EXPECT_GT(early, before / 8);
  EXPECT_LT(after, early / 4);
  EXPECT_GT(after, 0);
}

// How closely the heard samples follow the reference, at the best of a few small shifts: 1 for the same music.
double likeness(const std::vector<float>& heard, const std::vector<float>& reference) {
  constexpr int window = 8000;
  constexpr int most_shift = 2000;
  double best = 0;
  // Slides the reference from 2000 samples before the heard window to 2000 after it, in steps of
  // four. The last position reads up to sample 11999, so the reference needs 12000 samples and the
  // heard sound 10000.
  for (int shift = 0; shift <= 2 * most_shift; shift += 4) {
    double both = 0, heard_energy = 0, reference_energy = 0;
    for (int i = 0; i < window; ++i) {
      const float a = heard[most_shift + i];
      const float b = reference[shift + i];
      both += a * b;
      heard_energy += a * a;
      reference_energy += b * b;
    }
    // Dividing by both energies makes the result independent of volume, so a quieter copy still
    // scores 1. The tiny constant avoids a division by zero on silence, which scores 0.
    best = std::max(best, both / std::sqrt(heard_energy * reference_energy + 1e-12));
  }
  return best;
}

TEST_F(sound_controller_test, music_comes_back_where_it_stopped_and_the_field_tune_changes_in_step) {
  std::unique_ptr<loopback_audio_device> other_device = open_loopback_audio_device();
  sound_controller reference{world.root().add_child("reference"), *other_device, data1};
  const auto reference_from = [&](float seconds, back_sound track = back_sound::OPENING) {
    // A track that is already playing is not restarted by another request, so it has to be stopped
    // for the given seconds to count from its beginning.
    reference.bgm_stop();
    reference.bgm_play(track, false, 0);
    step();
    // Renders the lead-in and throws it away, which moves the track to the wanted place.
    other_device->render(seconds);
    return other_device->render(0.5f);
  };

  sound1.bgm_play(back_sound::OPENING, false, 0);
  // 150 frames are 2.5 s, and the fade plays on for another 1.5 s before the track stops, which
  // makes the 4 s used below.
  listen(150);
  sound1.bgm_fadeout();
  listen(120);
  EXPECT_LT(energy(listen(10)), 1e-6);
  // Inside an area the village plays the prologue too, and it cross-fades in where the prologue stopped: 4 s in.
  data1.mode_now = gamemode::LOOK;
  sound1.bgm_play(back_sound::VILLAGE, true, 0);
  listen(1);
  const std::vector<float> resumed = listen(30);
  EXPECT_GT(likeness(resumed, reference_from(4)), 0.9);
  EXPECT_LT(likeness(resumed, reference_from(0)), 0.5);

  // The field tune's two arrangements keep step: leaving the area passes from one to the other in mid-phrase.
  sound1.bgm_play(back_sound::FIELD, false, 0);
  // Three seconds before the change and three after it make six. An arrangement that started
  // afresh at the change would be at three, which the second comparison rules out. The reference
  // shares data1 and so picks the same arrangement.
  listen(180);
  data1.mode_now = gamemode::MOVE;
  sound1.bgm_play(back_sound::FIELD, true, 0);
  listen(181);
  const std::vector<float> outside = listen(30);
  EXPECT_GT(likeness(outside, reference_from(6, back_sound::FIELD)), 0.9);
  EXPECT_LT(likeness(outside, reference_from(3, back_sound::FIELD)), 0.5);
}

TEST_F(sound_controller_test, silence_still_plays_and_the_music_follows_its_volume_at_once) {
  load_effects();
  data1.player1.volume_se = 0;
  sound1.set_volume();
  started.clear();
  sound1.PlaySound(se_name::GOOD, 1);
  // At volume zero there is nothing to hear, but the clip is still started.
  EXPECT_EQ(energy(listen(30)), 0);
  EXPECT_THAT(started, ElementsAre("se35good"));

  // Beside a twin that is left alone, so that the music's own swells do not count.
  std::unique_ptr<loopback_audio_device> other_device = open_loopback_audio_device();
  sound_controller twin{world.root().add_child("twin"), *other_device, data1};
  // One step serves both controllers, since they live in the same world, but each device must be
  // updated and rendered by itself.
  const auto loudness_against_twin = [&](int frames) {
    double mine = 0, theirs = 0;
    for (int i = 0; i < frames; ++i) {
      step();
      device->update(frame_seconds);
      other_device->update(frame_seconds);
      mine += energy(device->render(frame_seconds));
      theirs += energy(other_device->render(frame_seconds));
    }
    return mine / theirs;
  };
  sound1.bgm_play(back_sound::TEMPLE, false, 0);
  twin.bgm_play(back_sound::TEMPLE, false, 0);
  EXPECT_NEAR(loudness_against_twin(30), 1, 0.01);
  data1.player1.volume_music = 0;
  // The twin shares the player's data, but these calls go to sound1 alone, so the twin keeps its
  // old volume.
  sound1.set_volume();
  sound1.bgm_volume_set();
  loudness_against_twin(1);  // The mixer eases each change of volume over a moment.
  EXPECT_EQ(loudness_against_twin(100), 0) << "though the ambience was still fading in";
  // This is the volume the twin is still playing at, so the ratio must return to 1.
  data1.player1.volume_music = 80;
  sound1.set_volume();
  sound1.bgm_volume_set();
  loudness_against_twin(1);
  EXPECT_NEAR(loudness_against_twin(30), 1, 0.01) << "back at the ambience's own low volume";
}

TEST_F(sound_controller_test, only_the_latest_request_starts_and_the_same_track_is_not_restarted) {
  // Both requests come in the same frame, and the second replaces the first before it has begun.
  sound1.bgm_play(back_sound::BATTLE, true, 0);
  sound1.bgm_play(back_sound::FIELD, true, 0);
  listen(40);
  sound1.bgm_play(back_sound::FIELD, false, 0);
  listen(5);
  // The same track has another arrangement inside an area, so this request does start a new clip.
  data1.mode_now = gamemode::LOOK;
  sound1.bgm_play(back_sound::FIELD, true, 0);
  listen(5);
  sound1.bgm_play(back_sound::BOSS, true, 0);
  listen(5);
  // The boss music was requested five frames ago and has not begun yet. Stopping must also drop
  // what is waiting, or it would start during the next 40 frames.
  sound1.bgm_stop();
  listen(40);
  EXPECT_THAT(started, ElementsAre("morvik_m1a_field1a", "morvik_m1b_field1b"));
}

TEST_F(sound_controller_test, unmuting_does_not_bring_back_music_that_was_fading_out) {
  sound1.bgm_play(back_sound::OPENING, false, 0);
  listen(30);
  sound1.bgm_fadeout();
  // The mute comes in the middle of the fade. Lifting it must not restore the volume from before
  // the fade began.
  sound1.bgm_mute(true);
  listen(100);
  sound1.bgm_mute(false);
  EXPECT_LT(energy(listen(90)), 1e-3);
}

// People and animals bring no music of their own.
TEST_F(sound_controller_test, a_meeting_without_music_keeps_the_area_music_which_a_treasure_mutes_and_which_goes_on) {
  data1.mode_now = gamemode::LOOK;
  sound1.bgm_play(back_sound::FIELD, false, 0);
  listen(120);
  const double playing = energy(listen(30));
  // Asking for no track leaves the current one playing. The limit of a third allows for the
  // music's own swells.
  sound1.bgm_play(back_sound::NONE, true, 0);
  EXPECT_GT(energy(listen(30)), playing / 3);
  sound1.bgm_mute(true);
  listen(70);
  EXPECT_LT(energy(listen(30)), playing / 1000);
  sound1.bgm_mute(false);
  listen(70);
  sound1.bgm_play(back_sound::FIELD, true, 0);
  EXPECT_GT(energy(listen(30)), playing / 3) << "no break when the meeting ends";
  // A single entry shows that the track played on through the meeting and the mute, and was never
  // started again.
  EXPECT_THAT(started, ElementsAre("morvik_m1b_field1b"));
}

TEST_F(sound_controller_test, effects_that_fail_to_load_are_logged_and_counted) {
  // This removes a single entry, a file, a link or an empty directory, and would throw on a
  // directory with contents.
  std::filesystem::remove(assets.folder() + "/sound");
  // Messages from setting up the fixture must not be counted with those of the loads.
  errors.clear();
  load_effects();
  // Failed loads count as complete too, so code that waits for se_load_complete to reach SEMAX
  // does not wait forever.
  EXPECT_EQ(data1.se_load_complete, sound_controller::SEMAX);
  EXPECT_EQ(std::ssize(errors), sound_controller::SEMAX);
}

}  // namespace
}  // namespace orvanta
