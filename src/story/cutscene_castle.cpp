#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/story_scene.h"

namespace quorbel {

// The castle: the children hop through the great hall, their father strides after them, and Sir
// Fizzwick comes leaping through behind, shaking the floor each time he lands.
class cutscene_castle : public object<cutscene_castle, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_castle_ambience"_sound,
            .children = 10,
            .launch = 40,
            .lead_at = 210,
            .margin = 64,
            .follower_at = 180};
  }

  instance* bring_on(world& w) override {
    instance& boss =
        w.create("cutscene_boss4", {globals(w).screen().x - 96, 402}, layers::instances);
    boss.hspeed = units(26);
    boss.vspeed = units(-60);
    return &boss;
  }
};
QUORBEL_OBJECT(cutscene_castle);

}  // namespace quorbel
