#pragma once

#include "mechanics/path_mover.h"

namespace quorbel {

// What balloons and big bubbles share: they swell into shape, drift, flash white and pop.
struct poppable : travelling<poppable> {
  struct looks {
    sprite_id forming;
    sprite_id formed;
  };

  static void describe(kind<poppable>& k);

  path_style travel_style(const world& w) const override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // It is full-grown. That holds while it flashes, too.
  bool formed() const { return visible && sprite == looks_.formed; }

  bool springing = false;  // the pop has begun

 protected:
  enum : timer_id { pop_timer = first_free_timer, regrow_timer };

  void start_forming(const looks& own);
  void start_formed(const looks& own);

  // Whether this began the pop, which happens only once.
  bool begin_pop();

  // What its speed is about to carry it into.
  bool meets_ceiling(const world& w) const;
  bool meets_wall(const world& w) const;

 private:
  virtual void after_pop(world& w);

  looks looks_;
};

}  // namespace quorbel
