#include "mechanics/lock_key.h"

#include "frame/sounds.h"
#include "mechanics/switch_blocks.h"
#include "mechanics/switch_channel.h"

namespace quorbel {

void lock_key::describe(kind<lock_key>& k) {
  k.sprite("spr_lock_key_glint"_sprite);
  k.setting("key_number", &lock_key::key_number, 0, highest_channel);
}

// The key's frames are its colours, so the glint over it is what plays.
void lock_key::draw(const world& /*w*/, canvas& c) const {
  c.sprite("spr_lock_key"_sprite, channel_frame(key_number), position(), own_look());
  draw_self(c);
}

void lock_key::collect_key(world& w) {
  if (unlocked_) return;
  unlocked_ = true;
  play_sound(w, "snd_unlock"_sound);
  if (open_locked_blocks(w, key_number)) w.remove(*this);
}

QUORBEL_OBJECT(lock_key);

}  // namespace quorbel
