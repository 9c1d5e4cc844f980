#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/leaf.h"
#include "story/story_scene.h"

namespace quorbel {

// The big burger of the meadow. His feet come down in frames 0 and 6 of his walk, and are heard
// for as long as he has not left by the view's right edge, even before he comes into it.
class cutscene_grumblebun : public object<cutscene_grumblebun> {
 public:
  static void describe(kind<cutscene_grumblebun>& k) { k.sprite("spr_cutscene_grumblebun"_sprite); }

  void step(world& w) override {
    if (x >= globals(w).screen().right()) return;
    w.audio.set_gain("snd_big_step_1"_sound, 1);
    w.audio.set_gain("snd_big_step_2"_sound, 1);
    if (frame < 3 || (frame >= 6 && frame < 9)) {
      if (!step_played_) play_sound(w, frame < 3 ? "snd_big_step_1"_sound : "snd_big_step_2"_sound);
      step_played_ = true;
    } else {
      step_played_ = false;
    }
  }

 private:
  bool step_played_ = false;
};
QUORBEL_OBJECT(cutscene_grumblebun);

// Swaggers across at the speed that he is given.
struct cutscene_burger_bully : object<cutscene_burger_bully> {
  static void describe(kind<cutscene_burger_bully>& k) {
    k.sprite("spr_cutscene_burger_bully"_sprite);
  }
};
QUORBEL_OBJECT(cutscene_burger_bully);

// After the ride on the exit burger: the children scamper off through the blowing leaves, the
// big burger stomps after them, and the bully who started it all swaggers along behind.
class cutscene_meadow : public object<cutscene_meadow, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    timers.set(burger_timer, burger_at);
    timers.set(leaf_timer, first_leaves_at);
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_meadow_ambience"_sound, .children = 10, .launch = 60, .lead_at = 300};
  }

  instance* bring_on(world& w) override {
    auto& bully =
        w.create<cutscene_burger_bully>({globals(w).screen().x - 96, 484}, layers::instances);
    bully.hspeed = units(40);
    return &bully;
  }

  void cue(world& w, timer_id timer) override {
    if (timer == burger_timer) {
      auto& burger =
          w.create<cutscene_grumblebun>({globals(w).screen().x - 96, 444}, layers::instances);
      burger.hspeed = units(40);
      return;
    }
    blow_leaves(w);
    timers.set(leaf_timer, leaf_period);
  }

 private:
  enum : timer_id { burger_timer = first_scene_timer, leaf_timer };

  static constexpr int burger_at = 210;
  static constexpr int first_leaves_at = 6;
  static constexpr int leaf_period = 36;

  // None, one or two, from just beyond the right edge; the meadow's wind takes them left.
  static void blow_leaves(world& w) {
    const rect view = globals(w).screen();
    for (int leaves = w.whimsy.between(0, 2); leaves > 0; --leaves) {
      const point at{view.right() + w.whimsy.between(0, 64),
                     view.y + w.whimsy.between(0, static_cast<int>(view.height) - 96)};
      w.create<leaf>(at, layers::instances);
    }
  }
};
QUORBEL_OBJECT(cutscene_meadow);

}  // namespace quorbel
