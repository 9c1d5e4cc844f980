/*
 * Drives the frame pacer with made-up moments, checking that it keeps sixty steps a second and
 * bounds its catching up.
 */
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace std::chrono_literals;

constexpr frame_pacer::moment start{1h};

TEST(frame_pacer, makes_sixty_steps_a_second_at_any_display_rate) {
  for (const double rate : {24.0, 50.0, 59.94, 60.0, 75.0, 144.0}) {
    frame_pacer pacer(start);
    const auto refresh = std::chrono::nanoseconds(static_cast<long>(1e9 / rate));
    // Step n is due n / 60 seconds after the start, so stopping just short of ten minutes leaves
    // out step 36000 and counts exactly 0 to 35999.
    const auto end = start + 10min - 1ns;
    int steps = 0;
    for (auto now = start; now < end; now += refresh) steps += pacer.take_steps(now);
    EXPECT_EQ(steps + pacer.take_steps(end), 36000) << rate;
  }
}

TEST(frame_pacer, catches_up_a_hiccup_and_lets_a_stall_go) {
  frame_pacer pacer(start);
  EXPECT_EQ(pacer.take_steps(start), 1);
  // Steps fell due at about 16.7, 33.3 and 50 ms.
  EXPECT_EQ(pacer.take_steps(start + 55ms), 3);

  EXPECT_EQ(pacer.take_steps(start + 5s), frame_pacer::most_steps_at_once);
  // The missed steps beyond the limit are dropped, not owed.
  EXPECT_EQ(pacer.take_steps(start + 5s + 16ms), 0);
  EXPECT_EQ(pacer.take_steps(pacer.next_step_at()), 1);
}

}  // namespace
}  // namespace quorbel
