/*
 * Two timers set at creation drive the remains: one ends the white flash, the other bursts them,
 * and the burst ends by removing the object.
 */
#include "bosses/bursting_remains.h"

#include "bosses/boss.h"
#include "frame/sounds.h"
#include "stage/feedback.h"

namespace quorbel {

void bursting_remains::create(world& /*w*/) {
  timers.set(flash_timer, flash_frames);
  timers.set(burst_timer, burst_frames());
}

void bursting_remains::on_timer(world& w, timer_id timer) {
  if (timer == flash_timer) {
    flash_white_ = false;
    return;
  }
  // Timers that a kind numbers for itself pass through here without effect.
  if (timer != burst_timer) return;
  shake_camera(w, burst_shake);
  rumble_from(w, *this, sided_rumble::cannon);
  after_burst(w, boss::leave_key(w, *this, key_entrance::bobbing, /*measures_down_by_width=*/true));
  play_sound(w, "snd_explode"_sound);
  // The remains still exist here, so a kind can place its pieces by their position.
  scatter(w);
  w.remove(*this);
}

void bursting_remains::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white_) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

QUORBEL_OBJECT(bursting_remains);

}  // namespace quorbel
