#pragma once

#include <string>

#include "platform/clock.h"

namespace quorbel {

class world;
class landing_card;

// The time left until midnight: "NEW LEVEL IN 05:59:59".
std::string countdown_text(const date_time& now);

// Sets the calendar, the countdown, the hero, the star count and the streak round the card.
void add_landing_displays(world& w, const landing_card& card);

}  // namespace quorbel
