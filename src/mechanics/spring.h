#pragma once

#include "engine/object.h"
#include "mechanics/launch.h"

namespace quorbel {

// Throws up whoever lands on it. The sound and the rumble come once a bounce. It watches only for
// the hero: anything else that it throws lists the contact itself, and calls throw_up.
struct springs : object<springs> {
  static void describe(kind<springs>& k);

  void create(world& w) override;
  void step(world& w) override;
  void touch(world& w, hero_body& hero);

  // As hard as it throws the hero on foot, or at `speed`. Nothing happens during a bounce.
  void throw_up(world& w, instance& thing, audible where = audible::on_screen);
  void throw_up(world& w, instance& thing, double speed, audible where);

  bool springing = false;

  // While this rises or falls, the spring does nothing for the hero. Floaters do not set it.
  handle<instance> crate;

 private:
  virtual const launch& power() const = 0;
  virtual sprite_id bounce_sprite() const = 0;

  void bounce(world& w, audible where);
  sprite_id bounce_look() const;

  // The look it was placed in: one given by the room outlasts its bounces.
  sprite_id rest_look_;
};

struct spring : object<spring, springs> {
  static void describe(kind<spring>& k);

 private:
  const launch& power() const override { return launches::spring; }
  sprite_id bounce_sprite() const override { return "spr_spring_springing"_sprite; }
};

struct big_spring : object<big_spring, springs> {
  static void describe(kind<big_spring>& k);

  bool can_hit_big_boy = true;     // it throws huge crates and fake crates
  bool fake_crate_create = false;  // it has turned its one big crate into a fake crate

 private:
  const launch& power() const override { return launches::big_spring; }
  sprite_id bounce_sprite() const override { return "spr_big_spring_springing"_sprite; }
};

// A spring on the back of a crate, a block or an enemy. It stays behind when its carrier is gone.
class carried_spring {
 public:
  // Each makes the spring on the carrier's top, at the carrier's depth.
  spring& mount(world& w, const instance& carrier);
  big_spring& mount_big(world& w, const instance& carrier);  // never throws its carrier

  // At the end of each frame: centres it on the carrier's top, `nudge` away. Without a spring
  // nothing happens.
  void follow(world& w, const instance& carrier, point nudge = {}) const;

  springs* get(world& w) const;

 private:
  template <class Spring>
  Spring& make(world& w, const instance& carrier);

  handle<springs> spring_;
};

}  // namespace quorbel
