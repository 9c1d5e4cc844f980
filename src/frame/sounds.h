#pragma once

#include "engine/assets.h"

namespace quorbel {

class instance;
class world;

// Effects, which the player can switch off. Music and ambience go straight to world::audio: the
// settings silence those by their gains.
void play_sound(world& w, sound_id effect);
void loop_sound(world& w, sound_id effect);
void play_sound_if_on_screen(world& w, const instance& source, sound_id effect);

// Silences or restores all music and all ambience, at once, as the settings say.
void apply_sound_settings(world& w);

}  // namespace quorbel
