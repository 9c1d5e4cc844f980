#include "frame/sounds.h"

#include "engine/catalogue.h"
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

void apply_sound_settings(world& w) {
  const game_globals& g = globals(w);
  for (const sound_info& each : all_sounds()) {
    if (each.kind == sound_kind::effect) continue;
    const bool off = each.kind == sound_kind::music ? g.music_disabled : g.sound_disabled;
    const sound_id sound = sound_named(each.name);
    const double gain = off ? 0 : 1;
    // Every gain that was ever set is copied with the world, so none is set idly.
    if (w.audio.gain(sound) != gain || w.audio.playing(sound)) w.audio.set_gain(sound, gain);
  }
}

}  // namespace quorbel
