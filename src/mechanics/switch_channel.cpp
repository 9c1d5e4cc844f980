/*
 * Draws the badge of a channel; channels 3 and 13 share frame 3.
 */
#include "mechanics/switch_channel.h"

namespace quorbel {

void draw_channel_badge(canvas& c, int channel, point centre) {
  c.sprite("spr_channel_badge"_sprite, channel_frame(channel), centre);
}

}  // namespace quorbel
