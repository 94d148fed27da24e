// Measures the built clips for what would be heard as a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sndfile.hh>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/sound_tables.h"

namespace orvanta {
namespace {

constexpr int rate = 44100;
// Integer division makes this 44 samples rather than 44.1, so the spans below come out slightly
// short: 25 milliseconds are 1100 samples.
constexpr int millisecond = rate / 1000;
constexpr float clipping = 0.98f;

using samples = std::span<const float>;

struct clip {
  std::vector<float> middle;  // Both channels as one.
  // Taken from the two channels separately, before they are averaged. A fault in one channel alone
  // would be halved in the middle signal.
  float peak = 0;
};

// A file that could not be opened reports zero frames, so the one check covers absent and empty
// files alike. Throwing makes the calling test fail with the name of the clip.
SndfileHandle open_clip(std::string_view name) {
  const std::string key(name);
  SndfileHandle file(ORVANTA_SOUND_FOLDER "/" + key + ".ogg");
  if (file.frames() == 0 || file.channels() != 2 || file.samplerate() != rate) {
    throw std::runtime_error(key + " is missing, empty or not 44.1 kHz stereo");
  }
  return file;
}

clip read_clip(std::string_view key) {
  SndfileHandle file = open_clip(key);
  std::vector<float> both(file.frames() * 2);
  // The read returns the number of samples it delivered, and the resize cuts off whatever part of
  // the buffer was not filled.
  both.resize(file.read(both.data(), std::ssize(both)));
  clip result;
  for (std::size_t at = 0; at < both.size(); at += 2) {
    result.middle.push_back((both[at] + both[at + 1]) / 2);
    result.peak = std::max({result.peak, std::abs(both[at]), std::abs(both[at + 1])});
  }
  return result;
}

// Full scale, 1, gives 0; one half gives about -6; zero gives negative infinity. Volumes go
// through here too, so a volume can simply be added to a loudness.
double decibels(double amplitude) {
  return 20 * std::log10(amplitude);
}

// In decibels below full scale. Bass under 150 Hz counts for little, as on a small speaker.
double loudness(samples sound) {
  // The factor of a one-pole high-pass filter, about 0.979 at 150 Hz. The loop feeds it
  // differences between neighbouring samples, so a constant offset adds no energy.
  const double keep = std::exp(-2 * std::numbers::pi * 150 / rate);
  double energy = 0;
  double treble = 0;
  for (std::size_t at = 1; at < sound.size(); ++at) {
    treble = keep * (treble + sound[at] - sound[at - 1]);
    energy += treble * treble;
  }
  return decibels(std::sqrt(energy / sound.size()));
}

// The loudness of each stretch of `length` samples; the stretches overlap by half.
std::vector<double> loudness_curve(samples sound, std::size_t length) {
  std::vector<double> curve;
  // The length must be at least 2, or the step would be zero. A tail shorter than one stretch is
  // left out, and a sound shorter than one stretch gives an empty curve.
  for (std::size_t at = 0; at + length <= sound.size(); at += length / 2)
    curve.push_back(loudness(sound.subspan(at, length)));
  return curve;
}

// A click is a sudden bend in the wave.
float sharpest_bend(samples sound) {
  float sharpest = 0;
  for (std::size_t at = 2; at < sound.size(); ++at) {
    // The second difference: zero on a straight slope, however steep, and large at a jump. The
    // samples 0, 0, 0.1 give 0.1.
    sharpest = std::max(sharpest, std::abs(sound[at] - 2 * sound[at - 1] + sound[at - 2]));
  }
  return sharpest;
}

// Treats the sound as if its end ran straight into its start. The sound must last at least a
// second, since the curve over whole seconds would otherwise be empty and have no minimum;
// expect_good_loop makes sure of the length first.
void expect_seamless(samples sound) {
  const samples end = sound.last(3 * millisecond);
  const samples start = sound.first(3 * millisecond);
  // Two samples from either side of the join, so both bends that straddle it are measured. They
  // are compared with the bends found near the join, because a rough sound hides a rougher seam.
  const float seam[] = {end[end.size() - 2], end.back(), start[0], start[1]};
  constexpr float inaudible = 0.004f;
  EXPECT_LE(sharpest_bend(seam), 1.5f * std::max(sharpest_bend(end), sharpest_bend(start)) + inaudible) << "a click";

  const double average = loudness(sound);
  EXPECT_GT(loudness(sound.last(30 * millisecond)), average - 25) << "a gap before the seam";
  EXPECT_GT(loudness(sound.first(30 * millisecond)), average - 15) << "a gap after the seam";
  EXPECT_GT(std::ranges::min(loudness_curve(sound, rate)), average - 15) << "a silent second";
}

void expect_good_loop(const music_track& loop, double least_seconds, double quietest, double loudest) {
  SCOPED_TRACE(loop.file);
  const clip sound = read_clip(loop.file);
  // An assertion, not an expectation: it leaves this function before the seam checks take spans
  // from a clip that is too short.
  ASSERT_GE(sound.middle.size(), least_seconds * rate);
  EXPECT_LT(sound.peak, clipping);
  // Loudness as played: the track's volume shifts the clip, so a volume of 0.5 lowers it by about
  // 6 decibels.
  const double heard = loudness(sound.middle) + decibels(loop.vol);
  EXPECT_GT(heard, quietest);
  EXPECT_LT(heard, loudest);
  expect_seamless(sound.middle);
}

TEST(clips, effects_start_at_once_end_softly_and_are_evenly_loud) {
  for (const se_data& effect : std::span(se_table).subspan(1)) {
    SCOPED_TRACE(effect.file);
    clip sound = read_clip(effect.file);
    EXPECT_LT(sound.peak, clipping);

    const auto onset =
        std::ranges::find_if(sound.middle, [&](float value) { return std::abs(value) > sound.peak / 20; });
    // The onset is the first sample above a twentieth of the peak. It is used up here, before the
    // resize below invalidates the iterator.
    EXPECT_LT(onset - sound.middle.begin(), 25 * millisecond);
    EXPECT_LT(std::abs(sound.middle.back()), sound.peak / 50);

    constexpr int moment = 100 * millisecond;
    // Silence of one whole stretch is added so that an effect shorter than 100 milliseconds still
    // yields a value, and so that the tail of a longer one is measured too.
    sound.middle.resize(sound.middle.size() + moment);
    const double heard = std::ranges::max(loudness_curve(sound.middle, moment)) + decibels(effect.vol);
    // The loudest tenth of a second must lie between -31 and -18 decibels.
    EXPECT_NEAR(heard, -24.5, 6.5);
  }
}

// How the sound goes, stretch by stretch: its loudness and how often the wave crosses zero, which follows the pitch.
struct fingerprint {
  std::size_t length;
  std::vector<double> loudness;
  // Has one entry for each entry of loudness, as both are made with the same stretch and step;
  // sound_alike uses one index for the two.
  std::vector<int> crossings;
};

fingerprint fingerprint_of(samples sound) {
  constexpr std::size_t stretch = 20 * millisecond;
  fingerprint print{sound.size(), loudness_curve(sound, stretch), {}};
  for (std::size_t at = 0; at + stretch <= sound.size(); at += stretch / 2) {
    const samples part = sound.subspan(at, stretch);
    int crossings = 0;
    // Zero counts as positive. A tone of 1000 Hz crosses 2000 times a second, so about 40 times in
    // a stretch of 20 milliseconds.
    for (std::size_t i = 1; i < part.size(); ++i) crossings += (part[i] >= 0) != (part[i - 1] >= 0);
    print.crossings.push_back(crossings);
  }
  return print;
}

// One stretch that differs is enough to tell two sounds apart. When the lengths differ by 3
// percent or less, only the stretches that both have are compared.
bool sound_alike(const fingerprint& a, const fingerprint& b) {
  if (std::abs(static_cast<double>(a.length) - static_cast<double>(b.length)) > 0.03 * std::max(a.length, b.length)) {
    return false;
  }
  for (std::size_t i = 0; i < std::min(a.loudness.size(), b.loudness.size()); ++i) {
    // Two wholly silent stretches are both negative infinity; their difference is not a number,
    // the comparison is false and they count as alike.
    if (std::abs(a.loudness[i] - b.loudness[i]) > 1.5) return false;
    // The tolerance grows with pitch: 40 against 46 crossings passes, as 2 + 4 is 6, and 40
    // against 47 does not.
    if (std::abs(a.crossings[i] - b.crossings[i]) > 2 + std::max(a.crossings[i], b.crossings[i]) / 10) return false;
  }
  return true;
}

TEST(clips, no_two_effects_sound_alike) {
  std::vector<std::pair<std::string_view, fingerprint>> prints;
  for (const se_data& effect : std::span(se_table).subspan(1)) {
    // The clip is a temporary that lives until the end of this statement. The fingerprint keeps
    // only measurements of its own, so no span outlives the samples.
    prints.emplace_back(effect.file, fingerprint_of(read_clip(effect.file).middle));
    // The measure knows a sound again.
    EXPECT_TRUE(sound_alike(prints.back().second, prints.back().second)) << effect.file;
  }
  for (std::size_t i = 0; i < prints.size(); ++i) {
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      EXPECT_FALSE(sound_alike(prints[i].second, prints[j].second)) << prints[i].first << " and " << prints[j].first;
    }
  }
}

TEST(clips, the_dummy_effect_is_silent) {
  EXPECT_LT(read_clip("se00dummy").peak, 0.001f);
}

TEST(clips, music_is_long_even_and_loops) {
  for (int field_num = 0; field_num < 4; ++field_num)
    expect_good_loop(music_of(back_sound::FIELD, field_num), 45, -29, -24);
  for (const back_sound piece : {back_sound::OPENING, back_sound::BATTLE, back_sound::BOSS}) {
    expect_good_loop(music_of(piece, 0), 45, -29, -24);
  }
}

TEST(clips, ambiences_lie_below_the_music_and_loop) {
  for (const back_sound ambience : enum_values<back_sound>) {
    // Relies on the order of the enumeration: every value from MORI1 on is tested as an ambience.
    // The upper limit of -32 stays 3 decibels under the -29 that music must exceed.
    if (ambience >= back_sound::MORI1) expect_good_loop(music_of(ambience, 0), 20, -39, -32);
  }
}

TEST(clips, arrangements_of_one_tune_can_be_exchanged_in_place) {
  // Equal frame counts mean that any position in one arrangement also exists in the other.
  EXPECT_EQ(open_clip("morvik_m1a_field1a").frames(), open_clip("morvik_m1b_field1b").frames());
  EXPECT_EQ(open_clip("morvik_m2a_field2a").frames(), open_clip("morvik_m2b_field2b").frames());
}

}  // namespace
}  // namespace orvanta
