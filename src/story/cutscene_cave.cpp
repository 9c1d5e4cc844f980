#include "engine/kind.h"
#include "frame/globals.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// The children hop off into the caverns, and their father comes after them, a good way behind.
class cutscene_cave : public object<cutscene_cave, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_cave_ambience"_sound, .children = 10, .lead_at = 240};
  }

  instance* bring_on(world& w) override {
    return &walk_in(w, {globals(w).screen().x - 148, ground_walk}, 24);
  }
};
QUORBEL_OBJECT(cutscene_cave);

}  // namespace quorbel
