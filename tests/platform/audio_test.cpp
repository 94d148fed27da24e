/*
 * Writes sine tones to sound files, plays them through a loopback mixer and judges the result by
 * how strongly chosen frequencies sound in the rendered samples. The fixture turns a list of tones
 * into a clip, a source bound to the mixer plays it, and rendering both returns the samples and
 * moves playback on. One test runs the same timeline on a silent device, which is moved on by
 * updates and so is judged by positions and reported keys instead of samples.
 */
#include <cmath>
#include <numbers>
#include <span>

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>
#include <sndfile.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "support/temp_folder.h"

namespace orvanta {
namespace {

constexpr int rate = loopback_audio_device::sample_rate;
constexpr int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr double turn = 2 * std::numbers::pi;

struct tone {
  int hertz;
  float seconds;
};

// The amplitude with which one frequency sounds in the samples.
double strength(std::span<const float> samples, int hertz) {
  // Correlates with a cosine and a sine together, so the phase of the tone does not matter. A sine
  // of amplitude 0.5 over n samples sums to about 0.5 * n / 2, and the factor 2 / n turns that
  // back into 0.5. The span must not be empty, as the result would be 0 / 0.
  double along = 0;
  double across = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    along += samples[i] * std::cos(turn * hertz * i / rate);
    across += samples[i] * std::sin(turn * hertz * i / rate);
  }
  return 2 * std::hypot(along, across) / samples.size();
}

class audio : public testing::Test {
 protected:
  // The tones one after another, at amplitude 0.5.
  std::shared_ptr<audio_clip> clip_of(std::initializer_list<tone> tones, int format = wav, int channels = 2) {
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    // Each call overwrites the same path, so a test that wants the bytes of a clip must read them
    // before it makes the next one.
    SNDFILE* file = sf_open((folder / "clip").c_str(), SFM_WRITE, &info);
    for (const auto [hertz, seconds] : tones) {
      // Samples are interleaved: i / channels is the frame number, which gives all channels the
      // same wave.
      std::vector<float> samples(std::lround(seconds * rate) * channels);
      for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5 * std::sin(turn * hertz * (i / channels) / rate);
      sf_write_float(file, samples.data(), std::ssize(samples));
    }
    sf_close(file);
    return audio_clip::open(folder / "clip", "tones");
  }

  // What is heard once the mixer has smoothed over the last change.
  std::vector<float> listen() {
    mixer->render(0.05f);
    // A tenth of a second holds whole cycles of any multiple of 10 Hz, 44 of 440 Hz and 66 of 660
    // Hz, so one tone hardly shows in the strength of another.
    return mixer->render(0.1f);
  }

  temp_folder folder;
  // Declared before the source, which refers to it and must be destroyed first.
  std::unique_ptr<loopback_audio_device> mixer = open_loopback_audio_device();
  audio_source source{*mixer};
};

TEST_F(audio, a_clip_knows_its_length_and_a_bad_file_gives_none) {
  EXPECT_FLOAT_EQ(clip_of({{440, 0.25f}}, wav, 1)->length(), 0.25f);
  EXPECT_FLOAT_EQ(clip_of({{440, 1.5f}}, ogg)->length(), 1.5f);
  // Taken while the path still holds the Vorbis file; the empty clip below overwrites it.
  const std::string cut_short = folder.write("cut", read_file(folder / "clip")->substr(0, 200));
  EXPECT_FALSE(audio_clip::open(folder.write("text", "no sound at all"), ""));
  EXPECT_FALSE(audio_clip::open(folder / "missing", ""));
  EXPECT_FALSE(clip_of({}));

#ifdef __SANITIZE_ADDRESS__
  // Leak reports stay off until the end of the scope, hence its place after the other checks.
  const __lsan::ScopedDisabler known_leak;  // libsndfile loses one block when a Vorbis header breaks off.
#endif
  EXPECT_FALSE(audio_clip::open(cut_short, ""));
}

TEST_F(audio, volume_and_pitch_change_what_is_heard) {
  for (const int channels : {1, 2}) {
    source.set_clip(clip_of({{440, 2}}, wav, channels));
    source.set_volume(1);
    source.set_pitch(1);
    source.play();
    // Measured, not assumed, so that the later expectations fit both mono and stereo clips.
    const double full = strength(listen(), 440);
    EXPECT_GT(full, 0.25);

    source.set_volume(0.25f);
    EXPECT_NEAR(strength(listen(), 440), full / 4, 0.005);

    source.set_pitch(1.5f);
    const std::vector<float> raised = listen();
    // Pitch 1.5 moves 440 Hz to 660 Hz and leaves the volume of a quarter as it was.
    EXPECT_NEAR(strength(raised, 660), full / 4, 0.005);
    EXPECT_LT(strength(raised, 440), 0.005);

    source.stop();
    EXPECT_LT(strength(listen(), 660), 0.001);
  }
}

TEST_F(audio, two_sources_cross_fade) {
  audio_source next(*mixer);
  source.set_clip(clip_of({{440, 1}}));
  next.set_clip(clip_of({{700, 1}}));
  source.play();
  next.play();
  for (const float share : {0.0f, 0.3f, 1.0f}) {
    source.set_volume(1 - share);
    next.set_volume(share);
    const std::vector<float> heard = listen();
    // At share 0.3 the first tone should measure 0.35 and the second 0.15.
    EXPECT_NEAR(strength(heard, 440), 0.5 * (1 - share), 0.01);
    EXPECT_NEAR(strength(heard, 700), 0.5 * share, 0.01);
  }
}

TEST_F(audio, a_loop_has_no_gap) {
  for (const int format : {wav, ogg}) {
    // 0.7 seconds hold exactly 308 cycles of 440 Hz, so the end meets the start in phase. The 5
    // seconds rendered cross seven joins.
    source.set_clip(clip_of({{440, 0.7f}}, format));
    source.set_loop(true);
    source.play();
    // Even a few samples lost or added at the joins would put the repeats out of phase with each other.
    EXPECT_NEAR(strength(mixer->render(5), 440), 0.5, 0.015);
  }
}

TEST_F(audio, play_begins_at_the_position_that_was_set) {
  source.set_clip(clip_of({{300, 3}, {500, 1}, {700, 1}}, ogg));
  source.set_position(4.2f);
  source.play();
  EXPECT_NEAR(strength(listen(), 700), 0.5, 0.03);
  source.set_position(3.2f);
  EXPECT_NEAR(strength(listen(), 500), 0.5, 0.03);
  // Playing again with no new position starts from the beginning, where the 300 Hz tone lies.
  source.play();
  EXPECT_NEAR(strength(listen(), 300), 0.5, 0.03);
}

TEST_F(audio, the_silent_device_keeps_the_same_time_as_the_mixer) {
  const auto clip = clip_of({{440, 2}});
  const auto check = [&](audio_device& device, auto pass) {
    std::vector<std::string> played;
    device.observe([&](const std::string& key) { played.push_back(key); });
    audio_source music(device);
    // Playing without a clip must report no key; the list checked at the end holds just the later
    // play.
    music.play();
    music.set_clip(clip);
    music.set_loop(true);
    music.set_pitch(2);
    music.set_position(0.5f);
    music.play();
    // At pitch 2 one second covers two seconds of clip: 0.5 + 2 wraps at the length of 2 back to
    // 0.5.
    pass(1.0f);
    EXPECT_NEAR(music.position(), 0.5f, 0.002f);

    device.pause();
    // Time passed while paused does not count, so the next 0.7 seconds lead from 0.5 to 0.5 + 1.4
    // = 1.9. Another 0.1 would reach 2.1, past the end, which stops the source and resets its
    // position.
    pass(0.3f);
    device.resume();
    music.set_loop(false);
    pass(0.7f);
    EXPECT_NEAR(music.position(), 1.9f, 0.002f);
    pass(0.1f);
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(music.position(), 0);
    EXPECT_THAT(played, testing::ElementsAre("tones"));
  };
  const auto silent = open_silent_audio_device();
  check(*silent, [&](float seconds) { silent->update(seconds); });
  check(*mixer, [&](float seconds) { mixer->render(seconds); });
}

TEST_F(audio, two_mixers_in_one_process_do_not_hear_each_other) {
  source.set_clip(clip_of({{440, 1}}));
  source.play();
  {
    const auto other = open_loopback_audio_device();
    audio_source stranger(*other);
    stranger.set_volume(0);
    EXPECT_LT(strength(other->render(0.1f), 440), 0.001);
  }
  // The first mixer must still sound after the second one has been closed.
  EXPECT_NEAR(strength(listen(), 440), 0.5, 0.01);
}

}  // namespace
}  // namespace orvanta
