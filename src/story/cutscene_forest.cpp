#include "engine/kind.h"
#include "frame/globals.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// The children scamper off between the trees, and their father trudges after them.
class cutscene_forest : public object<cutscene_forest, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_forest_ambience"_sound, .children = 10, .lead_at = 240};
  }

  instance* bring_on(world& w) override {
    return &walk_in(w, {globals(w).screen().x - 48, ground_walk}, 24);
  }
};
QUORBEL_OBJECT(cutscene_forest);

}  // namespace quorbel
