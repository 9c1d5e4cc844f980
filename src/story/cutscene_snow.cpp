#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "story/cutscene_pibbet.h"
#include "story/landing.h"
#include "story/story_scene.h"

namespace quorbel {

constexpr double fries_gravity = acceleration(2);
constexpr double fries_gravity_speed = units(48);

// A carton of fries out in the snow. It stands, or hops and runs as the scene tells it.
class cutscene_fries : public object<cutscene_fries> {
 public:
  static void describe(kind<cutscene_fries>& k) { k.sprite("spr_cutscene_fries"_sprite); }

  void step(world& w) override {
    on_ground_ = lands_this_frame(w, *this);
    vspeed = on_ground_ ? 0 : std::min(vspeed + fries_gravity, fries_gravity_speed);
  }

 private:
  bool on_ground_ = false;
};
QUORBEL_OBJECT(cutscene_fries);

// The fries, sent spinning by the child who caught it. It bounces off the snow until it is well
// left of the middle and low enough, then drops through, in front of everything.
class cutscene_fries_spin : public object<cutscene_fries_spin> {
 public:
  static void describe(kind<cutscene_fries_spin>& k) { k.sprite("spr_cutscene_fries_spin"_sprite); }

  void create(world& /*w*/) override {
    hspeed = units(-14);
    vspeed = units(-90);
  }

  void step(world& w) override {
    if (can_collide_ && lands_this_frame(w, *this)) {
      vspeed = 0;
      if (!bounce_) bounce(w);
    }
    const rect view = globals(w).screen();
    if (x < view.centre().x - 64 && y > 0.2 * view.height) {
      depth = -5;
      can_collide_ = false;
    }
    vspeed = std::min(vspeed + fries_gravity, fries_gravity_speed);
  }

  void on_timer(world& /*w*/, timer_id /*timer*/) override { bounce_ = false; }

 private:
  enum : timer_id { rebound_timer };

  void bounce(world& w) {
    bounce_ = true;
    vspeed = units(-76);
    shake_camera(w, 0.8);
    play_sound(w, "snd_thud"_sound);
    puff_splash(w, {x, static_cast<double>(bounds().bottom)});
    timers.set(rebound_timer, 6);
  }

  bool bounce_ = false;
  bool can_collide_ = true;
};
QUORBEL_OBJECT(cutscene_fries_spin);

// A snowy field, and a carton of fries out in it. The first child to come hopping along gives it
// a fright; it runs, but not fast enough, and is sent spinning. Their father follows on.
class cutscene_snow : public object<cutscene_snow, story_scene> {
 public:
  void create(world& w) override {
    story_scene::create(w);
    fries_ = w.create<cutscene_fries>({w.room().width / 2.0 - 16, 496}, layers::instances);
    const rect view = globals(w).screen();
    for (int flake = 0; flake < first_flakes; ++flake) {
      snow_at(w, view.y + w.whimsy.between(-half(view.height), half(view.height)));
    }
    timers.set(snow_timer, snow_period);
  }

 protected:
  casting cast() const override {
    return {.ambience = "snd_snow_ambience"_sound, .children = 10, .lead_at = 228};
  }

  instance* bring_on(world& w) override {
    return &walk_in(w, {globals(w).screen().x - 48, ground_walk}, 24);
  }

  void cue(world& w, timer_id timer) override {
    if (timer == run_timer) {
      if (instance* fries = w.get(fries_)) fries->hspeed = units(16);
      return;
    }
    const rect view = globals(w).screen();
    for (int flake = w.whimsy.between(1, 3); flake > 0; --flake) {
      snow_at(w, view.y - 16 - w.whimsy.between(0, static_cast<int>(view.height)));
    }
    timers.set(snow_timer, snow_period);
  }

  void direct(world& w) override {
    instance* fries = w.get(fries_);
    const cutscene_baby* chaser = w.get(first_baby);
    if (fries == nullptr || chaser == nullptr) return;
    const double gap = fries->x - chaser->x;
    if (gap < 260 && !fries_shocked) {
      fries_shocked = true;
      exclamation = w.create("exclamation", {fries->x + fries->width() / 2 - 14, fries->y - 28},
                             layers::instances);
      play_sound(w, "snd_boss_voice_e_high"_sound);
      fries->vspeed = units(-20);
    }
    if (gap < 160 && !fries_run) {
      fries_run = true;
      w.remove(exclamation);
      fries->sprite = "spr_fries_cutscene_right"_sprite;
      timers.set(run_timer, frames_to_run);
    }
    if (gap < 5) {
      w.create<cutscene_fries_spin>({fries->x - 8, fries->y + 6}, layers::instances);
      play_sound(w, "snd_boss_hurt"_sound);
      w.remove(*fries);
    }
  }

 private:
  enum : timer_id { snow_timer = first_scene_timer, run_timer };

  static constexpr int first_flakes = 24;
  static constexpr int snow_period = 18;
  static constexpr int frames_to_run = 6;

  static int half(double length) { return static_cast<int>(length / 2); }

  // Anywhere across the view, and half a view beyond it to either side.
  static void snow_at(world& w, double y) {
    const rect view = globals(w).screen();
    const double x = view.x + w.whimsy.between(-half(view.width), half(view.width * 3));
    w.create("snow_flake", {x, y}, layers::front_top + 1);  // behind the bars
  }

  handle<cutscene_fries> fries_;
  handle<instance> exclamation;
  bool fries_shocked = false;
  bool fries_run = false;
};
QUORBEL_OBJECT(cutscene_snow);

}  // namespace quorbel
