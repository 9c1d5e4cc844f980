#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/story_scene.h"

namespace quorbel {

// The third world opens: the children bound through the sewer, their father trots after them,
// and the giant daikon rumbles along the tunnel behind, unseen by all of them.
class cutscene_sewer : public object<cutscene_sewer, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_sewer_ambience"_sound,
            .children = 10,
            .launch = 60,
            .lead_at = 300,
            .follower_at = 210,
            .follower_possum = false};
  }

  instance* bring_on(world& w) override {
    instance& giant =
        w.create("daikon_right", {globals(w).screen().x - 260, 208}, layers::back_instances);
    giant.hspeed = units(24);
    return &giant;
  }
};
QUORBEL_OBJECT(cutscene_sewer);

}  // namespace quorbel
