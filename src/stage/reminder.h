#pragma once

namespace quorbel {

class world;

// On a phone, has the player reminded in a day's time. Only the latest stage's reminder is kept,
// and playing the same stage again does not put it off.
void schedule_reminder(world& w, int stage);

}  // namespace quorbel
