#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/story_scene.h"

namespace quorbel {

// The temple: the children hop off to the right and the father follows, until they all come
// hopping back the other way, the possum first, and he turns and runs too. The boulder that
// they were fleeing rolls after them, and the scene ends once it has rolled out of sight.
class cutscene_temple : public object<cutscene_temple, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    hero_ = walk_in(w, {globals(w).screen().x - 48, ground_walk}, 0);
    timers.set(walk_timer, walk_at);
  }

  // For whoever cannot wait to see it again.
  void begin_step(world& w) override {
    if (w.input.held(key::up)) w.restart_room();
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_temple_ambience"_sound, .children = 11, .removes_lead = false};
  }

  bool has_left(const world& w, const instance& lead) const override {
    return lead.x < globals(w).screen().x - 128;
  }

  void dress(world& /*w*/, cutscene_baby& child) override { child.count = baby_count; }

  void direct(world& w) override {
    const cutscene_pibbet* hero = w.get(hero_);
    if (go_back || hero == nullptr || hero->x <= globals(w).screen().right() + 24) return;
    go_back = true;
    timers.set(turn_timer, frames_to_turn);
  }

  void cue(world& w, timer_id timer) override {
    switch (timer) {
      case walk_timer:
        if (auto* hero = w.get(hero_)) hero->hspeed = units(24);
        break;
      case turn_timer: turn_back(w); break;
      default: roll_boulder(w);
    }
  }

 private:
  enum : timer_id { walk_timer = first_scene_timer, turn_timer, boulder_timer };

  static constexpr int walk_at = 216;
  static constexpr int frames_to_turn = 30;
  static constexpr int frames_to_boulder = 180;
  static constexpr double return_gap = 12;

  // The last one sent in comes back first.
  void turn_back(world& w) {
    for (cutscene_baby& child : w.all<cutscene_baby>()) {
      child.return_from_right_in(0.1 + (12 - child.count) * return_gap);
    }
    if (auto* hero = w.get(hero_)) {
      hero->hspeed = units(-50);
      hero->sprite = "spr_pibbet_walk_left"_sprite;
    }
    timers.set(boulder_timer, frames_to_boulder);
  }

  void roll_boulder(world& w) {
    const rect view = globals(w).screen();
    instance& boulder = w.create("boulder", {view.right() + 64, 418}, layers::back_instances);
    boulder.hspeed = units(-30);
    dude = boulder;
  }

  handle<cutscene_pibbet> hero_;
  bool go_back = false;
};
QUORBEL_OBJECT(cutscene_temple);

}  // namespace quorbel
