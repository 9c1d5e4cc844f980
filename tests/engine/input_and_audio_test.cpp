/*
 * Checks how touches become taps and how a sound's gain and length advance, by feeding input_edges
 * and audio_state one frame at a time.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/catalogue.h"
#include "engine/input.h"

namespace quorbel {
namespace {

TEST(input, a_finger_that_strays_makes_no_tap) {
  for (const double lifted_at : {105, 200}) {
    input_edges input;
    input_state held;
    for (const double x : {100.0, lifted_at}) {
      held.touches[2] = {true, {x, 50}};
      input.advance(held);
      // The finger is down in both frames, but only the first counts as a beginning.
      EXPECT_EQ(input.touch_began(2), x == 100);
    }
    input.advance({});
    EXPECT_EQ(input.touch_position(2).x, lifted_at);
    // Moving 5 pixels still makes a tap, moving 100 does not.
    EXPECT_EQ(input.tap().has_value(), lifted_at == 105);
  }
}

TEST(audio, a_gain_belongs_to_the_asset_and_an_effect_ends_by_itself) {
  const sound_id jump = "snd_jump"_sound;
  audio_state audio;
  audio.set_gain(jump, -1);
  audio.play(jump);
  // A gain of -1 is held at 0, and it applies although it was set before the sound was played.
  EXPECT_EQ(audio.commands().back().gain, 0);

  audio.set_gain(jump, 1, 4);
  audio.begin_frame();
  EXPECT_EQ(audio.gain(jump), 0.25);
  // The loop starts at 1 because the begin_frame above was already the first frame of the sound.
  // That frame took the gain a quarter of the way from 0 to 1.
  for (int frame = 1; frame < info_of(jump).frames; ++frame) {
    EXPECT_TRUE(audio.playing(jump));
    audio.begin_frame();
  }
  EXPECT_FALSE(audio.playing(jump));
  EXPECT_EQ(audio.gain(jump), 1);
}

}  // namespace
}  // namespace quorbel
