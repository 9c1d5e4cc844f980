/*
 * Fills in what the charger code asks of a particular charger, her pictures and her size, and adds
 * what is special to her: springs throw her, and a huge fake crate bursts her.
 */
#include "enemies/bouncing_gib.h"
#include "enemies/charger.h"
#include "frame/sounds.h"
#include "mechanics/fake_crates.h"

namespace quorbel {

// The big pursuer. Too heavy for platforms, and deadly even when she has been knocked out.
struct chase_maureen : object<chase_maureen, charger> {
  static constexpr two_ways trot{"spr_boss8_left"_sprite, "spr_boss8_right"_sprite};
  static constexpr charger_looks own_looks{
      .idle = {"spr_boss8_idle"_sprite, "spr_boss8_idle_right"_sprite},
      .wandering = trot,
      .running = trot,
      .knocked_out = {"spr_boss8_dead_left"_sprite, "spr_boss8_dead_right"_sprite},
  };
  static constexpr double big_spring_speed = units(112);
  static constexpr int gib_count = 10;
  static constexpr int gib_spread = 64;

  static void describe(kind<chase_maureen>& k) {
    k.sprite(own_looks.idle.left).contact(&chase_maureen::burst);
    k.contact(&chase_maureen::touch_spring).contact(&chase_maureen::touch_big_spring);
  }

  const charger_looks& looks() const override { return own_looks; }
  // This also takes her through the blockers and falling blocks that would stop a small one, as
  // the footing code asks `small` before it tests for them.
  bool small() const override { return false; }

  void touch_spring(world& w, spring& launcher) { launcher.throw_up(w, *this, audible::anywhere); }

  void touch_big_spring(world& w, big_spring& launcher) {
    launcher.throw_up(w, *this, big_spring_speed, audible::on_screen);
  }

  void burst(world& w, huge_fake_crate& /*crate*/) {
    // Once knocked out she falls through everything and may still touch a crate on the way, which
    // must not burst her.
    if (dead) return;
    play_sound(w, "snd_explode"_sound);
    scatter_gibs<boss8_gibs>(w, gib_count, position(), gib_spread, front_depth);
    w.remove(*this);
  }
};
QUORBEL_OBJECT(chase_maureen);

}  // namespace quorbel
