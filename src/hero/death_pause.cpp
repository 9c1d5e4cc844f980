/*
 * Replaces the stage with a still picture after a death: the first draw step takes it and puts the
 * rest to sleep, then timers send out the puffs at frame 3 and, at frame 30, wake everything and
 * remove this object.
 */
#include "hero/death_pause.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/effects.h"
#include "stage/families.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr int freeze_frames = 30;
constexpr int puffs_frames = 3;
constexpr double puff_reach = 32;
constexpr point puff_ways[] = {{0, -1}, {-1, -1}, {1, -1}, {-1, 0},
                               {1, 0},  {1, 1},   {-1, 1}, {0, 1}};

}  // namespace

void death_pause::create(world& /*w*/) {
  timers.set(end_timer, freeze_frames);
  timers.set(puffs_timer, puffs_frames);
}

void death_pause::on_timer(world& w, timer_id timer) {
  if (timer == puffs_timer) {
    for (const point way : puff_ways) send_puff(w, position(), way * puff_reach);
  } else {
    w.activate_all();
    w.remove(*this);
  }
}

void death_pause::draw_step(world& w) {
  // A held picture also marks the stage as already asleep, so the freeze is done once.
  if (frozen_) return;
  for (white_flash& flash : w.all<white_flash>()) w.deactivate(flash);  // it fades over the picture
  frozen_ = w.take_snapshot(w.view);
  w.deactivate_all_but(*this);
  // Woken after the general sleep, which takes them too; the other order would leave them asleep.
  w.activate<white_flash>();
  w.activate<cameras>();
}

void death_pause::draw(const world& w, canvas& c) const {
  if (frozen_) c.picture(frozen_, globals(w).screen().corner());
}

// What outlives the room must not sleep on.
void death_pause::room_ended(world& w) { w.activate_all(); }

QUORBEL_OBJECT(death_pause);

}  // namespace quorbel
