#include "mechanics/balloon.h"

#include <string>

#include "engine/catalogue.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "mechanics/crates.h"
#include "mechanics/hover.h"
#include "mechanics/rotator_rider.h"
#include "mechanics/spare_settings.h"
#include "mechanics/vent.h"
#include "stage/hero_body.h"

namespace quorbel {

void balloons::describe(kind<balloons>& k) { k.contact(&balloons::touch); }

void balloons::touch(world& w, hero_body& hero) {
  if (hero.dead || hero.exiting || !bouncy()) return;
  hero.vspeed = -power().speed_for(hero);
  if (!begin_pop()) return;
  power().begin(w, hero);
  play_sound(w, "snd_balloon_pop"_sound);
}

QUORBEL_OBJECT(balloons);

// These go on moving unseen once they have popped, and grow back wherever they have got to.
struct regrowing_balloons : object<regrowing_balloons, balloons> {
  static constexpr double hidden_frames = 126;

  static void describe(kind<regrowing_balloons>& k) { k.sprite(round_looks.formed); }

  void create(world& w) override {
    balloons::create(w);
    own_ = looks_placed();
    start_formed(own_);
  }

  void after_pop(world& /*w*/) override {
    visible = false;
    // One more, because the pop's timer is the lower and this one is counted in the same pass.
    timers.set(regrow_timer, hidden_frames + 1);
  }

  void on_timer(world& w, timer_id timer) override {
    balloons::on_timer(w, timer);
    if (timer != regrow_timer) return;
    visible = true;
    springing = false;
    start_forming(own_);
  }

 private:
  // A balloon placed in a look of its own keeps it, and grows back in that look's "_appear"
  // frames, or in the look itself where it has none.
  looks looks_placed() const {
    if (sprite == sprite_id{} || sprite == type().sprite) return round_looks;
    const std::string appear = info_of(sprite).name + "_appear";
    return {has_asset(asset_kind::sprite, appear) ? sprite_named(appear) : sprite, sprite};
  }

  looks own_ = round_looks;
};
QUORBEL_OBJECT(regrowing_balloons);

struct balloon : object<balloon, regrowing_balloons>, spare_settings {
  static void describe(kind<balloon>& k) {
    remote_settings(k);
    spare_flag(k, "rotator_object");
  }

  void create(world& w) override {
    regrowing_balloons::create(w);
    placed_y = y;
  }

  void step(world& w) override {
    regrowing_balloons::step(w);
    if (path_string.empty()) y = placed_y + bob.advance();
  }

  hover bob{24, 30};
  double placed_y = 0;
};
QUORBEL_OBJECT(balloon);

struct rotator_balloon : object<rotator_balloon, regrowing_balloons>, rotator_rider {
  static void describe(kind<rotator_balloon>& k) {
    k.setting("rotator_object", &rotator_balloon::rotator_object);
  }

  void create(world& /*w*/) override { start_formed(round_looks); }  // it never follows a path

  void step(world& w) override {
    regrowing_balloons::step(w);
    ride(*this);
  }

  bool rotator_object = true;  // it waits to be hung
};
QUORBEL_OBJECT(rotator_balloon);

// A balloon that takes a saw's settings: it hangs, or follows a path at a saw's pace.
struct saw694 : object<saw694, rotator_balloon> {
  saw694() { set_path = swings = false; }

  void create(world& w) override {
    rotator_balloon::create(w);
    if (set_path && !rotator_object) begin_path(w, *this);
  }
};
QUORBEL_OBJECT(saw694);

void boss8_heart::describe(kind<boss8_heart>& k) { k.sprite(heart_looks.formed); }

void boss8_heart::create(world& w) {
  balloons::create(w);
  start_forming(heart_looks);
}

void boss8_heart::step(world& w) {
  balloons::step(w);
  if (meets_wall(w) || w.overlaps<crates>(*this, 0, vspeed) || meets_ceiling(w)) begin_pop();
}

QUORBEL_OBJECT(boss8_heart);

struct balloon_generator : vent<balloon_generator> {
  static void describe(kind<balloon_generator>& k) {
    k.sprite("spr_balloon_generator"_sprite);
    vent_settings(k);
  }

  balloon_generator() { frequency = 6; }

  void spawn(world& w) override { w.create<boss8_heart>(position(), depth).vspeed = -rise_speed; }
};
QUORBEL_OBJECT(balloon_generator);

}  // namespace quorbel
