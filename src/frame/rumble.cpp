#include "frame/rumble.h"

namespace quorbel {

void play_rumble(world& /*w*/, rumble /*pattern*/) {}
void play_rumble(world& /*w*/, sided_rumble /*pattern*/, side /*where*/) {}
void stop_rumble(world& /*w*/) {}

}  // namespace quorbel
