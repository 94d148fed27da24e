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

namespace orvanta {
namespace {

// A clip, and the volume at which the game plays it.
struct use {
  const char* key;
  double volume = 1;
};

constexpr use effects[] = {{"se01btn", 0.7},
                           {"se02btn", 0.4},
                           {"se03btn", 0.5},
                           {"se04open", 0.5},
                           {"se05close", 0.5},
                           {"se06act", 0.6},
                           {"se07walk", 0.6},
                           {"se08magic", 1},
                           {"se09discover", 0.5},
                           {"se10boxopen", 0.4},
                           {"se11grass", 0.2},
                           {"se12beep", 0.5},
                           {"se13swing", 0.5},
                           {"se14boots", 1},
                           {"se15miss", 0.3},
                           {"se16fan", 0.6},
                           {"se17attack", 1},
                           {"se18damage", 0.2},
                           {"se19defence", 0.2},
                           {"se20crash", 0.3},
                           {"se21beat", 0.2},
                           {"se22fire", 1},
                           {"se23punch", 0.6},
                           {"se24hummer", 0.4},
                           {"se25sword", 0.4},
                           {"se26bigfan", 0.4},
                           {"se27taiko", 0.5},
                           {"se28bomb", 0.2},
                           {"se29tansaku", 0.4},
                           {"se30poison", 0.4},
                           {"se31suzu", 1},
                           {"se32notification", 0.5},
                           {"se33select", 0.5},
                           {"se34btn_ok", 0.5},
                           {"se35good", 0.4},
                           {"se37pon", 0.5},
                           {"se38reji", 0.7},
                           {"se39itemget", 0.5},
                           {"se40find", 0.3},
                           {"se41king", 0.3},
                           {"se42boots", 0.6},
                           {"se43spoil", 0.5},
                           {"se44radar_on", 0.5},
                           {"se45radar_off", 1},
                           {"se46sleep", 1},
                           {"se47warp", 1},
                           {"se48attention", 0.3},
                           {"se49sling", 1},
                           {"se50paper", 0.5},
                           {"se51win", 0.6},
                           {"se52bazooka", 1},
                           {"se53beam", 1},
                           {"se54mes", 0.9},
                           {"morvik_m11_jingle_gorgeous", 1},
                           {"morvik_m12_level_up", 1},
                           {"morvik_m13_rare_item", 1},
                           {"morvik_m14_mist", 1}};
constexpr use pieces[] = {{"morvik_m1a_field1a"}, {"morvik_m1b_field1b"}, {"morvik_m2a_field2a"},
                          {"morvik_m2b_field2b"}, {"morvik_m3_battle"},   {"morvik_m4_boss_battle"},
                          {"morvik_m5_prologue"}};
constexpr use ambiences[] = {{"bgm01mori", 0.2}, {"bgm02mori", 0.2},    {"bgm03lake", 0.2},
                             {"bgm04taki", 0.2}, {"bgm05temple", 0.07}, {"bgm06cave", 0.5}};

constexpr int rate = 44100;
constexpr int millisecond = rate / 1000;
constexpr float clipping = 0.98f;

using samples = std::span<const float>;

struct clip {
  std::vector<float> middle;  // Both channels as one.
  float peak = 0;
};

SndfileHandle open_clip(const std::string& key) {
  SndfileHandle file(ORVANTA_SOUND_FOLDER "/" + key + ".ogg");
  if (file.frames() == 0 || file.channels() != 2 || file.samplerate() != rate) {
    throw std::runtime_error(key + " is missing, empty or not 44.1 kHz stereo");
  }
  return file;
}

clip read_clip(const std::string& key) {
  SndfileHandle file = open_clip(key);
  std::vector<float> both(file.frames() * 2);
  both.resize(file.read(both.data(), std::ssize(both)));
  clip result;
  for (std::size_t at = 0; at < both.size(); at += 2) {
    result.middle.push_back((both[at] + both[at + 1]) / 2);
    result.peak = std::max({result.peak, std::abs(both[at]), std::abs(both[at + 1])});
  }
  return result;
}

double decibels(double amplitude) {
  return 20 * std::log10(amplitude);
}

// In decibels below full scale. Bass under 150 Hz counts for little, as on a small speaker.
double loudness(samples sound) {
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
  for (std::size_t at = 0; at + length <= sound.size(); at += length / 2)
    curve.push_back(loudness(sound.subspan(at, length)));
  return curve;
}

// A click is a sudden bend in the wave.
float sharpest_bend(samples sound) {
  float sharpest = 0;
  for (std::size_t at = 2; at < sound.size(); ++at) {
    sharpest = std::max(sharpest, std::abs(sound[at] - 2 * sound[at - 1] + sound[at - 2]));
  }
  return sharpest;
}

void expect_seamless(samples sound) {
  const samples end = sound.last(3 * millisecond);
  const samples start = sound.first(3 * millisecond);
  const float seam[] = {end[end.size() - 2], end.back(), start[0], start[1]};
  constexpr float inaudible = 0.004f;
  EXPECT_LE(sharpest_bend(seam), 1.5f * std::max(sharpest_bend(end), sharpest_bend(start)) + inaudible) << "a click";

  const double average = loudness(sound);
  EXPECT_GT(loudness(sound.last(30 * millisecond)), average - 25) << "a gap before the seam";
  EXPECT_GT(loudness(sound.first(30 * millisecond)), average - 15) << "a gap after the seam";
  EXPECT_GT(std::ranges::min(loudness_curve(sound, rate)), average - 15) << "a silent second";
}

void expect_good_loop(const use& loop, double least_seconds, double quietest, double loudest) {
  SCOPED_TRACE(loop.key);
  const clip sound = read_clip(loop.key);
  ASSERT_GE(sound.middle.size(), least_seconds * rate);
  EXPECT_LT(sound.peak, clipping);
  const double heard = loudness(sound.middle) + decibels(loop.volume);
  EXPECT_GT(heard, quietest);
  EXPECT_LT(heard, loudest);
  expect_seamless(sound.middle);
}

TEST(clips, effects_start_at_once_end_softly_and_are_evenly_loud) {
  for (const use& effect : effects) {
    SCOPED_TRACE(effect.key);
    clip sound = read_clip(effect.key);
    EXPECT_LT(sound.peak, clipping);

    const auto onset =
        std::ranges::find_if(sound.middle, [&](float value) { return std::abs(value) > sound.peak / 20; });
    EXPECT_LT(onset - sound.middle.begin(), 25 * millisecond);
    EXPECT_LT(std::abs(sound.middle.back()), sound.peak / 50);

    constexpr int moment = 100 * millisecond;
    sound.middle.resize(sound.middle.size() + moment);
    const double heard = std::ranges::max(loudness_curve(sound.middle, moment)) + decibels(effect.volume);
    EXPECT_NEAR(heard, -24.5, 6.5);
  }
}

TEST(clips, the_dummy_effect_is_silent) {
  EXPECT_LT(read_clip("se00dummy").peak, 0.001f);
}

TEST(clips, music_is_long_even_and_loops) {
  for (const use& piece : pieces) expect_good_loop(piece, 45, -29, -24);
}

TEST(clips, ambiences_lie_below_the_music_and_loop) {
  for (const use& ambience : ambiences) expect_good_loop(ambience, 20, -39, -32);
}

TEST(clips, arrangements_of_one_tune_can_be_exchanged_in_place) {
  EXPECT_EQ(open_clip("morvik_m1a_field1a").frames(), open_clip("morvik_m1b_field1b").frames());
  EXPECT_EQ(open_clip("morvik_m2a_field2a").frames(), open_clip("morvik_m2b_field2b").frames());
}

}  // namespace
}  // namespace orvanta
