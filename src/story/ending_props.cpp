// What stands about the ending room: things that swim, drift, bob or spin, and the eight backdrops
// that the newer endings fade one after another.

#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "screens/bobbing.h"
#include "stage/decor.h"
#include "story/cutscene_actors.h"

namespace quorbel {
namespace {

constexpr double off_left = -32;

// Goes along at its own speed, bobbing on an unseen point of its own.
template <class T>
struct ending_swimmer : object<T, decor> {
  void create(world& w) override {
    hover_ = w.create<cutscene_floaty_point>(this->position(), this->depth);
  }

  void step(world& w) override {
    if (const cutscene_floaty_point* point = w.get(hover_)) this->y = point->y;
    leave_or_wrap(w);
  }

  void on_removed(world& w) override { w.remove(hover_); }

 protected:
  // By default one that leaves on one side comes back on the other.
  virtual void leave_or_wrap(world& w) {
    const double width = w.room().width;
    if (this->hspeed < 0 && this->x < off_left) this->x = width;
    if (this->hspeed > 0 && this->x > width) this->x = off_left;
  }

  handle<cutscene_floaty_point> hover_;
};

// A puffin of the flocks that the camera lets loose: it flies through the water, and is gone.
struct ending_bird : ending_swimmer<ending_bird> {
  static void describe(kind<ending_bird>& k) { k.sprite("spr_ending_bird"_sprite); }

  void create(world& w) override {
    ending_swimmer::create(w);
    hspeed = -units(10);
  }

  void leave_or_wrap(world& w) override {
    if (x < off_left) w.remove(*this);
  }
};

struct ending_bird_2 : ending_swimmer<ending_bird_2> {
  static void describe(kind<ending_bird_2>& k) { k.sprite("spr_ending_bird_2"_sprite); }

  void create(world& w) override {
    ending_swimmer::create(w);
    hspeed = units(7);
  }
};

struct ending_fish2 : ending_swimmer<ending_fish2> {
  static void describe(kind<ending_fish2>& k) { k.sprite("spr_ending_fish2"_sprite); }

  void create(world& w) override {
    ending_swimmer::create(w);
    hspeed = units(w.whimsy.between(9, 12));
  }
};

struct ending_fish3 : ending_swimmer<ending_fish3> {
  static void describe(kind<ending_fish3>& k) { k.sprite("spr_ending_fish3"_sprite); }

  void create(world& w) override {
    ending_swimmer::create(w);
    hspeed = -units(w.whimsy.between(9, 12));
  }
};

// Dozes where it is until the camera comes near, then swims off to the left for good.
struct ending_whale : ending_swimmer<ending_whale> {
  static void describe(kind<ending_whale>& k) { k.sprite("spr_ending_whale"_sprite); }

  void leave_or_wrap(world& w) override {
    constexpr double notice = 256;
    if (globals(w).cameray < bounds().bottom + notice) hspeed = -units(18);
  }
};

// Sinks in fits and starts while it is in sight or below it.
struct ending_bubble : object<ending_bubble, decor> {
  static void describe(kind<ending_bubble>& k) { k.sprite("spr_ending_bubble1"_sprite); }

  void create(world& w) override {
    sprite = sprite_named("spr_ending_bubble" + std::to_string(w.whimsy.between(1, 4)));
  }

  void step(world& w) override {
    constexpr double above_view = 32;
    if (y > globals(w).cameray - above_view) vspeed = units(w.whimsy.between(1, 4));
  }
};

// Once it comes into sight from above it drifts on upwards, faint.
struct ending_clouds_new : object<ending_clouds_new, decor> {
  static void describe(kind<ending_clouds_new>& k) { k.sprite("spr_ending_clouds_new"_sprite); }

  void create(world& /*w*/) override { alpha = 0.5; }

  void step(world& w) override {
    const game_globals& g = globals(w);
    if (y < g.cameray + g.screen_height) vspeed = -units(3);
  }
};

// Turns slowly where it stands, at a pace of its own.
template <class T>
struct ending_spinner : object<T, decor> {
  void create(world& w) override {
    constexpr int fastest = 50;
    this->mask_turns = false;
    turning_speed_ = w.whimsy.between(-fastest, fastest);
  }

  void step(world& /*w*/) override { this->angle += turning_speed_ * spin_scale; }

 private:
  double turning_speed_ = 0;
};

// Its shine stays on top while its dents turn with it.
struct ending_boulder : ending_spinner<ending_boulder> {
  static void describe(kind<ending_boulder>& k) { k.sprite("spr_boulder"_sprite); }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_self(c);
    c.sprite("spr_boulder_highlight"_sprite, 0, position());
    c.sprite("spr_boulder_dents"_sprite, 0, position(), own_look());
  }
};

struct ending_huge_crate : ending_spinner<ending_huge_crate> {
  static void describe(kind<ending_huge_crate>& k) { k.sprite("spr_huge_crate"_sprite); }
};

// Two unseen points that sway two pixels out of step, for whatever would ride them.
struct ending_hover : object<ending_hover, decor> {
  enum : timer_id { sway_timer };

  void create(world& /*w*/) override { timers.set(sway_timer, 1); }

  void on_timer(world& w, timer_id /*timer*/) override {
    constexpr double reach = 2;
    constexpr double period = 30;
    constexpr double frames = 24;
    timers.set(sway_timer, period);
    w.tweens.move_by(*this, {0, down ? reach : -reach}, frames, curve::quad_in_out);
    down = !down;
  }

  bool down = true;
};

struct ending_hover_a : object<ending_hover_a, ending_hover> {};

struct ending_hover_b : object<ending_hover_b, ending_hover> {
  ending_hover_b() { down = false; }
};

// The letters of the closing word, each one in its place within the same frame. Like the credits
// they stand in the view, so that a camera still climbing leaves the word where it fell.
struct end_letter : object<end_letter, decor> {
  static void describe(kind<end_letter>& k) { k.sprite("spr_end_letter"_sprite); }

  void draw(const world& w, canvas& c) const override {
    const game_globals& g = globals(w);
    c.sprite(sprite, frame, position() + point{g.camerax, g.cameray}, own_look());
  }
};

struct star_possum : object<star_possum, decor> {
  static void describe(kind<star_possum>& k) { k.sprite("spr_star_possum"_sprite); }
};

}  // namespace

QUORBEL_OBJECT(ending_bird);
QUORBEL_OBJECT(ending_bird_2);
QUORBEL_OBJECT(ending_fish2);
QUORBEL_OBJECT(ending_fish3);
QUORBEL_OBJECT(ending_whale);
QUORBEL_OBJECT(ending_bubble);
QUORBEL_OBJECT(ending_clouds_new);
QUORBEL_OBJECT(ending_boulder);
QUORBEL_OBJECT(ending_huge_crate);
QUORBEL_OBJECT(ending_hover);
QUORBEL_OBJECT(ending_hover_a);
QUORBEL_OBJECT(ending_hover_b);
QUORBEL_OBJECT(end_letter);
QUORBEL_OBJECT(star_possum);

}  // namespace quorbel
