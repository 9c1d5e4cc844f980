/*
 * Ties two kinds of crate to the big springs that throw them, and keeps the huge kind's outer
 * springs in line beside its middle one.
 */
#include "mechanics/fake_crates.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr double spring_margin = 8;  // between an outer spring and the crate's side

}  // namespace

QUORBEL_OBJECT(fake_crates);

void big_fake_crate::describe(kind<big_fake_crate>& k) {
  k.sprite("spr_big_crate"_sprite).contact(&big_fake_crate::bounce_off);
}

// Unlike the others, it leaves no spring behind when possum mode takes it away.
void big_fake_crate::create(world& w) {
  // Written over whatever was set before, and ahead of crates::create() so that the shared code
  // finds it settled.
  has_spring = !(not_in_vantle_mode && globals(w).possum_mode);
  crates::create(w);
}

QUORBEL_OBJECT(big_fake_crate);

void huge_fake_crate::describe(kind<huge_fake_crate>& k) {
  k.sprite("spr_huge_fake_crate"_sprite).contact(&huge_fake_crate::bounce);
}

void huge_fake_crate::mount_springs(world& w) {
  for (carried_spring* each : {&left_spring_, &spring_, &right_spring_}) each->mount_big(w, *this);
}

void huge_fake_crate::end_step(world& w) {
  crates::end_step(w);
  const springs* middle = spring_.get(w);
  // The middle spring supplies the width for the sum below, so without one there is nothing to
  // place.
  if (middle == nullptr) return;
  // A crate 192 wide with springs 32 wide gives (192 - 32) / 2 - 8 = 72 pixels to either side.
  const double spread = (width() - middle->width()) / 2 - spring_margin;
  left_spring_.follow(w, *this, {-spread, 0});
  right_spring_.follow(w, *this, {spread, 0});
}

void huge_fake_crate::bounce(world& w, big_spring& launcher) {
  if (launcher.can_hit_big_boy) launcher.throw_up(w, *this, audible::on_screen);
}

QUORBEL_OBJECT(huge_fake_crate);

}  // namespace quorbel
