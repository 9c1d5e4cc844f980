#pragma once

#include "platform/clock.h"

// Which stage belongs to a date, and what playing day after day is worth.

namespace quorbel {

class world;

// A date keeps its stage from year to year, so 29 February has the last one to itself.
int level_for_date(const date_time& date);
int todays_stage(const world& w);

// Whether finishing `stage` carries on a streak whose last finish was `last_streak_day`.
bool streak_continues(int last_streak_day, int stage);
int streak_after(int streak, int last_streak_day, int stage);

}  // namespace quorbel
