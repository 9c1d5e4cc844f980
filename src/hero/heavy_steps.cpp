/*
 * Sounds and rumbles once for each footfall of a walker who is right of the view's left edge,
 * unless sound is disabled.
 */
#include "hero/heavy_steps.h"

#include <utility>

#include "frame/globals.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr int frames_in_a_beat = 3;  // a foot comes down on every other beat

}  // namespace

void heavy_steps::keep_pace(world& w, const instance& walker) {
  if (globals(w).sound_disabled || walker.x <= globals(w).camerax) return;
  const int beat = round_down(walker.frame) / frames_in_a_beat;
  const bool foot_down = beat % 2 == 0;
  // Frames 0 to 2 are beat 0 and thump once, on the first call; frames 3 to 5 are beat 1, which
  // clears the mark so that frame 6 can thump again.
  if (std::exchange(step_played_, foot_down) || !foot_down) return;

  const sound_id thump = beat == 0 ? "snd_big_step_1"_sound : "snd_big_step_2"_sound;
  w.audio.set_gain(thump, 1);
  play_sound(w, thump);
  play_rumble(w, rumble::small_thud);
}

}  // namespace quorbel
