#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/story_scene.h"

namespace quorbel {

// The third world opens: the children bound through the sewer, their father trots after them,
// and the giant daikon rumbles along the tunnel behind, unseen by all of them.
class cutscene_sewer : public object<cutscene_sewer, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    timers.set(hero_timer, hero_at);
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_sewer_ambience"_sound, .children = 10, .launch = 60, .lead_at = 300};
  }

  instance* bring_on(world& w) override {
    instance& giant =
        w.create("daikon_right", {globals(w).screen().x - 260, 208}, layers::back_instances);
    giant.hspeed = units(24);
    return &giant;
  }

  // He walks on, and is never taken off: the scene ends on the daikon.
  void cue(world& w, timer_id /*timer*/) override {
    walk_in(w, {globals(w).screen().x - 48, ground_walk}, 34, false);
  }

 private:
  enum : timer_id { hero_timer = first_scene_timer };

  static constexpr int hero_at = 210;
};
QUORBEL_OBJECT(cutscene_sewer);

}  // namespace quorbel
