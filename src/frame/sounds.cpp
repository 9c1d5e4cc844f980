#include "frame/sounds.h"

#include "frame/globals.h"

namespace quorbel {

void play_sound(world& w, sound_id effect) {
  if (!globals(w).sound_disabled) w.audio.play(effect);
}

void loop_sound(world& w, sound_id effect) {
  if (!globals(w).sound_disabled) w.audio.loop(effect);
}

void play_sound_if_on_screen(world& w, const instance& source, sound_id effect) {
  if (on_screen(w, source)) play_sound(w, effect);
}

}  // namespace quorbel
