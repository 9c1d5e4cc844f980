#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "story/story_scene.h"

namespace quorbel {

// The hero inside the bubble.
struct cutscene_bubble_pibbet : object<cutscene_bubble_pibbet> {
  static void describe(kind<cutscene_bubble_pibbet>& k) { k.sprite("spr_pibbet_look_up"_sprite); }
};
QUORBEL_OBJECT(cutscene_bubble_pibbet);

// Unseen, it swings between 0 and 128 along x, resting a moment at each end; the bubble sways
// with it.
class cutscene_bubble_x : public object<cutscene_bubble_x> {
 public:
  void create(world& /*w*/) override { timers.set(sway_timer, 1); }

  void on_timer(world& w, timer_id /*timer*/) override {
    w.tweens.move_by(*this, {back_ ? -hover_distance : hover_distance, 0}, sway_frames,
                     curve::quad_in_out);
    back_ = !back_;
    timers.set(sway_timer, sway_period);
  }

 private:
  enum : timer_id { sway_timer };

  static constexpr double hover_distance = 128;
  static constexpr int sway_frames = 72;
  static constexpr int sway_period = 78;

  bool back_ = false;
};
QUORBEL_OBJECT(cutscene_bubble_x);

// The hero rising through the sea in a bubble, swaying from side to side as he goes.
class cutscene_bubble : public object<cutscene_bubble> {
 public:
  static void describe(kind<cutscene_bubble>& k) { k.sprite("spr_cutscene_bubble"_sprite); }

  void create(world& w) override {
    vspeed = units(-8);
    start_x_ = x;
    figure_ = w.create<cutscene_bubble_pibbet>(position(), depth);
    sway_ = w.create<cutscene_bubble_x>({0, 0}, depth);
  }

  void end_step(world& w) override {
    if (const cutscene_bubble_x* sway = w.get(sway_)) x = start_x_ + sway->x;
    if (instance* figure = w.get(figure_))
      figure->place(position() + point{width() / 2, height() / 2});
  }

  void on_removed(world& w) override {
    w.remove(figure_);
    w.remove(sway_);
  }

 private:
  handle<cutscene_bubble_pibbet> figure_;
  handle<cutscene_bubble_x> sway_;
  double start_x_ = 0;
};
QUORBEL_OBJECT(cutscene_bubble);

// The fifth world opens under the sea: the children hop off along the sea bed, and their father
// rises past in a bubble, drifting up and out of sight.
class cutscene_sea : public object<cutscene_sea, story_scene> {
 protected:
  casting cast() const override {
    return {.ambience = "snd_sea_ambience"_sound, .children = 10, .lead_at = 270};
  }

  instance* bring_on(world& w) override {
    const rect view = globals(w).screen();
    return &w.create<cutscene_bubble>({view.centre().x - 94, view.bottom()}, layers::camera_bounds);
  }

  bool has_left(const world& w, const instance& lead) const override {
    return lead.y < globals(w).screen().y - 60;
  }
};
QUORBEL_OBJECT(cutscene_sea);

}  // namespace quorbel
