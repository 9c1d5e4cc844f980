#pragma once

#include "story/story_scene.h"

namespace quorbel {

// The two openings on the beach. The father, placed in the room, dozes off at frame 240 and runs
// off when the scene wakes him; the beach's ambience joins whatever was already playing.
class seaside_scene : public object<seaside_scene, story_scene> {
 public:
  void create(world& w) override;

 protected:
  static constexpr timer_id doze_timer = first_scene_timer;
  static constexpr timer_id first_seaside_timer = doze_timer + 1;

  casting cast() const override;
  void cue(world& w, timer_id timer) override;

  // Each scene's own cues, after the doze.
  virtual void seaside_cue(world& w, timer_id timer) = 0;

  static void wake_the_father(world& w);

 private:
  static constexpr int doze_at = 240;
};

}  // namespace quorbel
