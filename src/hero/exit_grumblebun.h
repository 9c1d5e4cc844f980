#pragma once

#include "engine/object.h"
#include "hero/heavy_steps.h"
#include "stage/conversation.h"

namespace quorbel {

struct pibbet;

// The goal that is the burger himself. After a talk he takes the hero on his back and walks out of
// the stage to the right, through a brick wall if there is one.
struct exit_grumblebun : object<exit_grumblebun>, dialog_listener {
  static void describe(kind<exit_grumblebun>& k);

  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void dialog_closed(world& w) override;

  // The hero stands before him.
  void talk_in(double frames) { timers.set(talk_timer, frames); }

  // Every frame of the ride. It is the hero who moves, and the burger who is placed under him.
  void charge(world& w, const pibbet& rider);

 private:
  // Each is served before the one that sets it, so that it runs its full count.
  enum : timer_id { finish_timer, walk_timer, seat_timer, pick_up_timer, talk_timer };

  void pick_up(world& w, pibbet& hero);
  void seat(pibbet& hero);
  void set_off(pibbet& hero);
  static void smash_brick_wall(world& w);

  heavy_steps steps_;
  bool attached_ = false;
};

}  // namespace quorbel
