#pragma once

#include "hero/heavy_steps.h"
#include "hero/mount.h"
#include "stage/conversation.h"

namespace quorbel {

// The burger who waits for his hat. Once he has it he gives thanks and walks off to the left, and
// the hero dances alone.
struct grumblebun_done : object<grumblebun_done, bouncer>, dialog_listener {
  static void describe(kind<grumblebun_done>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void dialog_closed(world& w) override;

  void put_on_hat();

 private:
  enum : timer_id { gone_timer = first_own_timer, talk_timer };

  bool leaving() const { return hspeed < 0; }

  heavy_steps steps_;
};

}  // namespace quorbel
