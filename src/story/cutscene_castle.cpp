#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// The castle: the children hop through the great hall, their father strides after them, and Sir
// Fizzwick comes leaping through behind, shaking the floor each time he lands.
class cutscene_castle : public object<cutscene_castle, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    timers.set(hero_timer, hero_at);
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_castle_ambience"_sound,
            .children = 10,
            .launch = 40,
            .lead_at = 210,
            .margin = 64};
  }

  instance* bring_on(world& w) override {
    instance& boss =
        w.create("cutscene_boss4", {globals(w).screen().x - 96, 402}, layers::instances);
    boss.hspeed = units(26);
    boss.vspeed = units(-60);
    return &boss;
  }

  void cue(world& w, timer_id /*timer*/) override {
    hero_ = walk_in(w, {globals(w).screen().x - 48, ground_walk}, 34);
  }

  // He is taken off once he is out of sight, but the scene ends on the boss.
  void direct(world& w) override {
    const cutscene_pibbet* hero = w.get(hero_);
    if (hero != nullptr && hero->x > globals(w).screen().right() + 64) w.remove(hero_);
  }

 private:
  enum : timer_id { hero_timer = first_scene_timer };

  static constexpr int hero_at = 180;

  handle<cutscene_pibbet> hero_;
};
QUORBEL_OBJECT(cutscene_castle);

}  // namespace quorbel
