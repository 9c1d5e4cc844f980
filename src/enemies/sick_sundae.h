/*
 * Declares a charger that stops being deadly once dead and reacts to crushers and springs by
 * contact.
 */
#pragma once

#include "enemies/charger.h"

namespace quorbel {

struct big_spring;
struct spring;

// The everyday charger. Knocked out, she is harmless.
struct sick_sundae : object<sick_sundae, charger> {
  static void describe(kind<sick_sundae>& k);

  bool deadly() const override { return !dead; }

 private:
  const charger_looks& looks() const override;
  bool hangs_in_air(const world& w) const override;
  bool small() const override { return true; }

  // The parameter type selects what it touches, so one body serves a contact for each crusher.
  template <class Crusher>
  void kill_sick_sundae(world& w, Crusher& /*weight*/) {
    knock_out(w);
  }

  void touch_spring(world& w, spring& launcher);
  void touch_big_spring(world& w, big_spring& launcher);
};

}  // namespace quorbel
