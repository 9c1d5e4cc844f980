/*
 * The shared life of things that form, drift and pop. A derived type calls start_forming or
 * start_formed first, since step and formed() compare the sprite with the looks stored there.
 * begin_pop then starts the flash, and the end of its timer makes the puff and calls after_pop,
 * which a type can override to do something other than vanish.
 */
#include "mechanics/poppable.h"

#include "engine/world.h"
#include "stage/families.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double flash_frames = 6;
constexpr double puff_reach = 16;

}  // namespace

void poppable::describe(kind<poppable>& k) {
  k.sits(anchor::centre);
  path_settings(k);
}

path_style poppable::travel_style(const world& /*w*/) const {
  return {.hard_factor = 1, .eager = true};
}

void poppable::start_forming(const looks& own) {
  looks_ = own;
  play(own.forming);
}

void poppable::start_formed(const looks& own) {
  looks_ = own;
  play(own.formed);
}

void poppable::step(world& w) {
  if (sprite == looks_.forming && on_last_frame()) play(looks_.formed);
  // One with no vertical speed is kept even outside the room, so a path may lead it out and back.
  if (vspeed != 0 && lost_outside_room(w, *this)) w.remove(*this);
}

bool poppable::meets_ceiling(const world& w) const {
  const box edges = bounds();
  const int ahead = edges.top + round_up(vspeed);
  return w.solid_at(edges.left, ahead) || w.solid_at(edges.right - 1, ahead);
}

bool poppable::meets_wall(const world& w) const {
  const box ahead = bounds(0, vspeed);
  for (const walls& wall : w.all<walls>()) {
    if (wall.bounds().overlaps(ahead) && !wall.passable()) return true;
  }
  return false;
}

bool poppable::begin_pop() {
  // Nothing here clears the flag, so further hits during the flash neither restart the timer nor
  // count as a new pop.
  if (springing) return false;
  springing = true;
  shade = shading::white;
  timers.set(pop_timer, flash_frames);
  return true;
}

void poppable::on_timer(world& w, timer_id timer) {
  // The path's timers arrive here too, and without this call the path would stop.
  if (timer != pop_timer) {
    travelling::on_timer(w, timer);
    return;
  }
  shade = shading::normal;
  puff_burst(w, centre(), puff_reach);
  after_pop(w);
}

void poppable::after_pop(world& w) { w.remove(*this); }

QUORBEL_OBJECT(poppable);

}  // namespace quorbel
