/*
 * Adds a timed doze to the common story scene and hands every later cue to the particular beach
 * scene.
 */
#include "story/seaside_scene.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "story/cutscene_pibbet.h"

namespace quorbel {

void seaside_scene::create(world& w) {
  story_scene::create(w);
  timers.set(doze_timer, doze_at);
}

story_scene::casting seaside_scene::cast() const {
  return {
      .ambience = "snd_beach_ambience"_sound, .hushes = false, .placed_lead = true, .margin = 64};
}

void seaside_scene::cue(world& w, timer_id timer) {
  // Timer numbers below this one never get here, since story_scene::on_timer handles its own
  // first; the rest belong to the derived scene.
  if (timer != doze_timer) return seaside_cue(w, timer);
  for (cutscene_pibbet& father : w.all<cutscene_pibbet>()) father.doze_off();
}

void seaside_scene::wake_the_father(world& w) {
  for (cutscene_pibbet& father : w.all<cutscene_pibbet>()) father.wake_and_run_off(w);
}

QUORBEL_OBJECT(seaside_scene);

}  // namespace quorbel
