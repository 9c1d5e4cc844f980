/*
 * Paints the whole view black. Once lift_by_itself is called, it waits 12 frames, starts the
 * room's transition in and removes itself; without that call no timer is set here and the black
 * stays.
 */
#include "stage/black_overlay.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "stage/transitions.h"

namespace quorbel {
namespace {

constexpr timer_id lift = 0;
constexpr int frames_to_lift = 12;

}  // namespace

void black_overlay::lift_by_itself() { timers.set(lift, frames_to_lift); }

void black_overlay::on_timer(world& w, timer_id /*timer*/) {
  room_transitions(w).transition_in(w);
  w.remove(*this);
}

void black_overlay::draw(const world& /*w*/, canvas& c) const {
  c.rectangle(c.view(), colours::black);
}

black_overlay& lay_black_overlay(world& w) { return w.create<black_overlay>({}, transition_depth); }

QUORBEL_OBJECT(black_overlay);

}  // namespace quorbel
