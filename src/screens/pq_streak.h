#pragma once

#include <string>

#include "engine/object.h"

namespace quorbel {

// A tab that waits just outside the view's right edge, and slides in a second after its creation
// if there is a streak that `stage` has carried on.
struct pq_streak : object<pq_streak> {
  static void describe(kind<pq_streak>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  int stage = 0;
  int streak_number = 0;

 private:
  std::string text() const { return std::to_string(streak_number) + " DAY STREAK"; }
};

// `top` is measured from the view's top.
pq_streak& add_streak_tab(world& w, int stage, double top, int depth);

}  // namespace quorbel
