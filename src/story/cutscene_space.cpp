#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "screens/bobbing.h"
#include "stage/baby.h"
#include "story/cutscene_baby.h"
#include "story/story_scene.h"

namespace quorbel {

// The hero adrift in his suit, bobbing on an unseen point as he drifts along.
class cutscene_floaty_dude : public object<cutscene_floaty_dude> {
 public:
  static void describe(kind<cutscene_floaty_dude>& k) {
    k.sprite("spr_cutscene_floaty_dude"_sprite);
  }

  void create(world& w) override { hover_ = w.create<cutscene_floaty_point>(position(), depth); }

  void step(world& w) override {
    if (const cutscene_floaty_point* point = w.get(hover_)) y = point->y;
  }

  void on_removed(world& w) override { w.remove(hover_); }

 private:
  handle<cutscene_floaty_point> hover_;
};
QUORBEL_OBJECT(cutscene_floaty_dude);

// A possum's glass helmet. Its child carries it.
struct possum_helmet : object<possum_helmet> {
  static void describe(kind<possum_helmet>& k) { k.sprite("spr_possum_helmet"_sprite); }
};
QUORBEL_OBJECT(possum_helmet);

// On the moon after the rocket: the children bound off in the low gravity, the possums in their
// helmets, and their father floats after them.
class cutscene_space : public object<cutscene_space, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_space_ambience"_sound, .children = 11, .lead_at = 270};
  }

  instance* bring_on(world& w) override {
    instance& floater =
        w.create<cutscene_floaty_dude>({globals(w).screen().x - 48, 420}, layers::instances);
    floater.hspeed = units(24);
    return &floater;
  }

  void dress(world& w, cutscene_baby& child) override {
    if (child.colour != possum_child) return;
    child.helmet = w.create<possum_helmet>(child.position() + helmet_offset, child.depth - 1);
  }

 private:
  static constexpr point helmet_offset{12, -10};
};
QUORBEL_OBJECT(cutscene_space);

}  // namespace quorbel
