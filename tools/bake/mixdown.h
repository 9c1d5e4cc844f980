// Plays a recipe's layers together and brings the result to the game's loudness.
#pragma once

#include "bake/recipes.h"
#include "bake/samples.h"

namespace quorbel::bake {

// In dBFS, as RMS. An effect is judged by its loudest 0.4 s, or as a whole when it is shorter, and
// sits a little below the music, on which it is heard. A voice or a rumble is judged by its loudest
// tenth of a second, with treble counting for more than bass, and an ambience as a whole.
inline constexpr double effect_loudness = -21;
inline constexpr double voice_loudness = -15;
inline constexpr double ambience_loudness = -37;
// The rest is left for the encoder's overshoot and for whatever else is playing.
inline constexpr double highest_peak = -3;

// The same recipe always gives the same samples. The book must have passed check_recipes. Throws
// "file:line: reason" for a layer that needs a loop in a sound that has none.
recording mix_down(const recipe& sound, const recipe_book& book);

}  // namespace quorbel::bake
