/*
 * Works out how many steps are due by comparing the clock with the moment at which step `steps_`
 * falls.
 */
#include "platform/desktop/frame_pacer.h"

#include "engine/numbers.h"

namespace quorbel {

frame_pacer::moment frame_pacer::next_step_at() const {
  using frames = std::chrono::duration<std::int64_t, std::ratio<1, frames_per_second>>;
  // Rounded up, so that no step comes before its time: in nanoseconds, step 1 falls 16,666,667
  // after the start, not 16,666,666.
  return start_ + std::chrono::ceil<moment::duration>(frames(steps_));
}

int frame_pacer::take_steps(moment now) {
  int due = 0;
  for (; due < most_steps_at_once && next_step_at() <= now; ++due) ++steps_;

  // Still behind after the most steps allowed: counting begins afresh from `now`, and the next
  // step falls a sixtieth of a second later.
  if (next_step_at() <= now) {
    start_ = now;
    steps_ = 1;
  }
  return due;
}

}  // namespace quorbel
