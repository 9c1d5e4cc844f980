#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/cutscene_tomatilda.h"
#include "story/story_scene.h"

namespace quorbel {

// The second world opens: the children hop off across the dunes, and their father comes after
// them in great bounds on Tomatilda's back.
class cutscene_desert : public object<cutscene_desert, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_desert_ambience"_sound, .children = 10, .lead_at = 240, .margin = 64};
  }

  instance* bring_on(world& w) override {
    auto& mount =
        w.create<cutscene_tomatilda>({globals(w).screen().x - 48, 525}, layers::instances);
    mount.hspeed = units(24);
    return &mount;
  }
};
QUORBEL_OBJECT(cutscene_desert);

}  // namespace quorbel
