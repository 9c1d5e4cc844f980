/*
 * Gives the hero the flags and rumble of a bounce and plays a launcher's sound, but leaves setting
 * his speed to the caller.
 */
#include "mechanics/launch.h"

#include "frame/globals.h"
#include "frame/sounds.h"
#include "stage/hero_body.h"

namespace quorbel {

double launch::speed_for(const hero_body& hero) const { return hero.riding ? riding : on_foot; }

void launch::begin(world& w, hero_body& hero) const {
  hero.can_double_jump = true;
  // The flags are only raised here, so one left over from an earlier bounce is not cleared.
  if (springing) hero.springing = true;
  if (big) hero.big_launch = true;
  play_rumble(w, feel);
}

void play_launch_sound(world& w, const instance& launcher, sound_id sound, audible where) {
  if (where == audible::anywhere || on_screen(w, launcher)) play_sound(w, sound);
}

}  // namespace quorbel
