#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/story_scene.h"

namespace quorbel {

// The hero, hanging on by his hands.
struct cutscene_hook_pibbet : object<cutscene_hook_pibbet> {
  static void describe(kind<cutscene_hook_pibbet>& k) {
    k.sprite("spr_pibbet_climb_idle_right"_sprite);
  }
};
QUORBEL_OBJECT(cutscene_hook_pibbet);

// A crane's hook on its long cable, carrying the hero across the docks.
class cutscene_hook : public object<cutscene_hook> {
 public:
  static void describe(kind<cutscene_hook>& k) { k.sprite("spr_cutscene_hook"_sprite); }

  void create(world& w) override {
    figure_ = w.create<cutscene_hook_pibbet>(position(), depth - 1);
  }

  // Half his width below the hook's tip, as well as across from it.
  void end_step(world& w) override {
    instance* figure = w.get(figure_);
    if (figure == nullptr) return;
    const double half = figure->width() / 2;
    figure->place({x - 2 + half, y + height() - 6 + half});
  }

  void on_removed(world& w) override { w.remove(figure_); }

 private:
  handle<cutscene_hook_pibbet> figure_;
};
QUORBEL_OBJECT(cutscene_hook);

// The fourth world opens at the docks: the children hop off along the quay, and their father
// swings over the water after them, dangling from a crane.
class cutscene_port : public object<cutscene_port, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_port_ambience"_sound, .children = 10, .lead_at = 264};
  }

  instance* bring_on(world& w) override {
    instance& hook = w.create<cutscene_hook>({globals(w).screen().x - 48, -371}, layers::instances);
    hook.hspeed = units(24);
    return &hook;
  }
};
QUORBEL_OBJECT(cutscene_port);

}  // namespace quorbel
