#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "bake/error.h"
#include "bake/mixdown.h"

namespace quorbel::bake {
namespace {

recording mixed(const std::string& text, const std::string& name = "a") {
  recipe_book book;
  read_recipes(text, "test.txt", book);
  check_recipes(book);
  return mix_down(book.at(name), book);
}

// The pitch of a pure tone over the tenth of a second that starts at the given time.
double hertz_at(const recording& sound, double seconds) {
  int rises = 0;
  for (std::size_t i = frames_in(seconds); i < frames_in(seconds + 0.1); ++i) {
    if (sound.at(i - 1).left < 0 && sound.at(i).left >= 0) ++rises;
  }
  return rises * 10;
}

TEST(effects, a_mistake_is_reported_with_its_line) {
  const std::pair<std::string, std::string> cases[] = {
      {"sine pitch=440", "1: expected 'effect'"},
      {"effect a\n\n  kazoo pitch=440", "3: 'kazoo' is not a waveform"},
      {"effect a\n  sine length=1", "2: 'sine' needs a pitch"},
      {"effect a\n  sine pitch=440> length=1", "2: '' is not a number"},
      {"effect a\n  noise length=nan", "2: 'nan' is not a number"},
      {"effect a\n  noise level=0>1@0.8>0@0.2", "2: '0.2' is not a number from 0.8"},
      {"effect a\n  use b length=1", "2: 'length=1' is not a setting of 'use'"},
      {"effect a\n  noise", "2: this needs 'length'"},
      {"effect a\n  noise length=1 scatter=3", "2: this needs 'over'"},
      {"effect a\n  noise length=1 level=0", "1: a is silent"},
      {"effect a\n  use b", "2: no recipe is called b"},
      {"effect a\n  use b\npart b\n  use a", "4: a ends up using itself"},
      {"effect a\npart {b,a}", "2: a is already at test.txt:1"},
      {"effect ../a", "1: a name cannot hold '.'"},
      {"effect a", "1: a has no layers"},
      {"ambience a\n  noise", "1: an ambience needs a loop"},
      {"effect a trim=-2\n  noise length=1", "1: effects share one loudness"},
      {"effect a\n  noise length=0.001\n  sine pitch=100 length=0.4 gain=-60", "1: a is too sharp"},
  };
  for (const auto& [text, report] : cases) {
    EXPECT_THAT([source = text] { mixed(source); },
                testing::ThrowsMessage<error>(testing::StartsWith("test.txt:" + report)))
        << text;
  }
}

TEST(effects, variants_and_uses_carry_pitch_time_and_side) {
  const std::string text = R"(
    part two_notes
      sine pitch=F#4 length=0.1 notes=0,12 step=0.1  # 370 and 740 Hz
    effect a_{left,right}_{0,12}
      use two_notes pan=$1 transpose=$2 stretch=2)";
  const recording sound = mixed(text, "a_left_12");
  EXPECT_NEAR(hertz_at(sound, 0.05), 740, 10);
  EXPECT_NEAR(hertz_at(sound, 0.25), 1480, 10);
  EXPECT_TRUE(std::ranges::all_of(sound, [](stereo_frame frame) { return frame.right == 0; }));
}

// An effect is judged by its loudest 0.4 s and ducked round any peak that would pass the highest;
// a voice by its loudest tenth, and it keeps its shape by stopping short of the highest peak.
TEST(effects, loudness_is_set_by_kind_and_trim_and_never_clips) {
  const std::string hum = " loop=1\n  sine pitch=100 gain=-30";
  EXPECT_NEAR(to_decibels(rms_of(mixed("effect a trim=-1" + hum))), effect_loudness - 1, 0.2);
  EXPECT_NEAR(to_decibels(rms_of(mixed("voice a trim=-4" + hum))), voice_loudness - 4, 0.2);
  EXPECT_NEAR(to_decibels(rms_of(mixed("rumble a trim=-4" + hum))), voice_loudness - 4, 0.2);
  EXPECT_NEAR(to_decibels(rms_of(mixed("ambience a" + hum))), ambience_loudness, 0.2);
  EXPECT_NEAR(to_decibels(peak_of(mixed("voice a trim=30" + hum))), highest_peak, 0.01);

  // A click with a long, soft ring is as loud as a hum, and no louder at its peak than the rest.
  const recording ring = mixed("effect a\n  bell pitch=2000 length=0.3 attack=0.001");
  EXPECT_NEAR(to_decibels(rms_of(ring)), effect_loudness, 1);
  EXPECT_LE(to_decibels(peak_of(ring)), highest_peak + 0.01);
  const recording long_ring = mixed("effect a\n  noise length=1.5 attack=0.001 gain=-40");
  EXPECT_LE(to_decibels(peak_of(long_ring)), highest_peak + 0.01);
}

TEST(effects, a_loop_has_no_seam_and_is_the_same_every_time) {
  // No rate here fits the loop a whole number of times, and the last layer rings past its end.
  const std::string text = R"(
    ambience a loop=0.5 echo=0.4,0.3 room=0.3,1
      sine pitch=100.7 vibrato=3.3,1 tremolo=5.1,0.8 rough=0.2 lowpass=120 q=8
      sine pitch=163 at=0.41 length=0.7 attack=0.02)";
  const recording loop = mixed(text);
  ASSERT_EQ(loop.size(), frames_in(0.5));
  const double steepest_slope = peak_of(loop) * 0.03;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    ASSERT_LT(std::abs(loop[(i + 1) % loop.size()].left - loop[i].left), steepest_slope) << i;
  }
  EXPECT_TRUE(mixed(text) == loop);
}

}  // namespace
}  // namespace quorbel::bake
