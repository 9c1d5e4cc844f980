/*
 * Small worlds of toys and witnesses are stepped frame by frame to check event order, contacts,
 * sleep, handles, copies, tweens, boxes and animation. Witnesses report through the diary kept in
 * the world's own state, so a copied world carries its own record. One helper steps once and
 * empties the diary, the other steps many times and lets the lines pile up. Two worlds count as
 * equal when their fingerprints match.
 */
#include "engine/world.h"

#include <gmock/gmock.h>

#include <utility>

#include "engine/catalogue.h"
#include "engine/toys.h"

namespace quorbel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The exchange leaves an empty list behind, so a second call returns the events of its own frame
// alone. Lines piled up by earlier steps come out with the first call.
std::vector<std::string> frame_of(world& w) {
  w.step();
  return std::exchange(w.state<diary>().lines, {});
}

void run(world& w, int frames) {
  for (int i = 0; i < frames; ++i) w.step();
}

TEST(world, runs_a_frame_in_order_and_finds_contacts_after_motion) {
  world w = toy_world();
  // The witness covers x 0 to 9 and the toy 20 to 29. A speed of 11 brings the witness to 11 to
  // 20, so they share a column only after the motion. A contact search before it would miss the
  // touch.
  auto& seen = w.create<witness>({0, 0}, 0);
  w.create<toy>({20, 0}, 0);
  seen.hspeed = 11;
  seen.timers.set(1, 1);
  w.post(answer::of(std::string("news")));
  EXPECT_THAT(frame_of(w),
              ElementsAre("news", "begin", "timer1", "timer2", "step", "touch", "end", "draw"));
  EXPECT_THAT(frame_of(w), Contains("timer0"));
}

TEST(world, rounds_fractional_counts_by_one_rule) {
  // In doubles 0.1 * 3 * 60 comes out a hair above 18, and plain rounding up would make it 19
  // frames. A count of 0 still takes one frame.
  const std::pair<double, int> cases[] = {{0, 1}, {2.4, 3}, {18, 18}, {0.1 * 3 * 60, 18}};
  for (const auto& [count, frames] : cases) EXPECT_EQ(whole_frames(count), frames) << count;
}

TEST(world, tells_both_sides_of_a_contact_though_one_is_removed) {
  world w = toy_world();
  // The boxes 0 to 9 and 9 to 18 share one corner pixel. The greedy witness removes the other on
  // contact, yet the removed one must still hear of the touch. It must not reach its end of step.
  w.create<witness>({0, 0}, 0, [](witness& made) { made.label = "a ", made.greedy = true; });
  w.create<witness>({9, 9}, 0, [](witness& made) { made.label = "b "; });
  const auto lines = frame_of(w);
  EXPECT_THAT(lines, IsSupersetOf({"a touch", "b touch"}));
  EXPECT_THAT(lines, Not(Contains("b end")));
}

TEST(world, holds_everything_for_a_sleeping_object) {
  world w = toy_world();
  auto& sleeper = w.create<witness>({0, 0}, 0);
  sleeper.timers.set(0, 2);
  w.tweens.move_to(sleeper, {100, 0}, 10);
  w.deactivate(sleeper);
  w.post(answer::of(std::string("news")));
  run(w, 30);
  // The diary was not emptied during the 30 frames before, so this covers all 31 frames of sleep.
  EXPECT_THAT(frame_of(w), IsEmpty());
  EXPECT_FALSE(w.exists<toy>());

  w.activate<toy>();
  // The posted answer was held rather than dropped, and arrives in the first frame awake. That
  // frame also moves the tween by one tenth of 100 and takes the timer from 2 to 1, so no sleeping
  // frame was counted.
  EXPECT_THAT(frame_of(w), Contains("news"));
  EXPECT_EQ(sleeper.x, 10);
  EXPECT_EQ(sleeper.timers.remaining(0), 1);
}

TEST(world, keeps_families_in_creation_order_and_handles_true_when_slots_are_reused) {
  world w = toy_world();
  const handle<toy> first = w.create<toy>({1, 0}, 0);
  w.create<witness>({2, 50}, 0);
  w.remove(first);
  w.step();
  // The new object takes over the freed slot, yet the old handle must find nothing. A slot number
  // alone therefore cannot identify an object.
  EXPECT_EQ(w.create<toy_row>({3, 0}, 0).slot(), first.slot);
  EXPECT_EQ(w.get(first), nullptr);

  std::vector<double> order;
  for (const toy& each : w.all<toy>()) {
    order.push_back(each.x);
    // Objects created during the walk must not join it, or this loop would never end. The toy_row
    // at x 3 sits in the older slot but comes after the witness at x 2, since creation decides the
    // order.
    w.create<toy>({9, 0}, 0);
  }
  EXPECT_THAT(order, ElementsAre(2, 3));
  EXPECT_EQ(w.count<witness>(), 1);
}

TEST(world, a_copy_goes_its_own_way) {
  world w = toy_world();
  const handle<witness> mover = w.create<witness>({0, 0}, 0);
  w.tweens.move_to(*w.get(mover), {100, 0}, 10);
  // The tween is copied along and must move the copy's mover, not the original's. Once the
  // original has run the same 10 frames, both worlds must be equal again.
  world copy = w;
  run(copy, 10);
  EXPECT_EQ(w.get(mover)->x, 0);
  EXPECT_THAT(w.state<diary>().lines, IsEmpty());
  EXPECT_NE(w.fingerprint(), copy.fingerprint());
  run(w, 10);
  EXPECT_EQ(w.fingerprint(), copy.fingerprint());
}

// A world copied into one kept from earlier takes over the objects it can in place: a slot that
// holds another type since, or is empty in one of them, must not leave a trace.
TEST(world, a_copy_into_a_kept_world_is_the_copy_itself) {
  world w = toy_world();
  const handle<toy> gone = w.create<toy>({1, 0}, 0);
  w.create<witness>({2, 50}, 0, [](witness& made) { made.label = "early "; });
  world kept = w;
  // These two exist only in the kept world, so the assignment has to take them away. The removed
  // toy makes the opposite case, where the kept world still holds an object that the source has
  // replaced.
  kept.create<standing_toy>({5, 0}, 0);
  kept.create<standing_toy>({6, 0}, 0);
  w.remove(gone);
  w.step();
  w.create<toy_row>({3, 0}, 0, [](toy_row& made) { made.label = "in the toy's slot"; });
  w.state<diary>().lines = {"kept"};

  kept = w;
  EXPECT_EQ(kept.fingerprint(), w.fingerprint());
  EXPECT_EQ(kept.count<standing_toy>(), 0);
  EXPECT_EQ(kept.count<toy_row>(), 1);
  EXPECT_EQ(kept.first<toy_row>()->label, "in the toy's slot");
  EXPECT_THAT(kept.state<diary>().lines, ElementsAre("kept"));
  // Equal fingerprints now could still hide a difference that shows later, so both worlds run on
  // and are compared again.
  run(w, 5);
  run(kept, 5);
  EXPECT_EQ(kept.fingerprint(), w.fingerprint());
  EXPECT_EQ(kept.state<diary>().lines, w.state<diary>().lines);
}

TEST(tweens, the_newest_on_a_property_wins_and_leaves_the_other_axis_alone) {
  world w = toy_world();
  const auto& mover = w.create<toy>({0, 0}, 0);
  w.tweens.move_to(mover, {100, 100}, 100);
  // The last argument delays this tween by 10 frames. Until then the first one moves x by 1 a
  // frame, which gives 10. Afterwards x ends at 0.3, while y keeps to the first tween and reaches
  // 50 after 50 frames.
  w.tweens.start(mover, property::x, 0, 0.3, 5, curve::bounce_out, 10);
  run(w, 10);
  EXPECT_DOUBLE_EQ(mover.x, 10);
  run(w, 40);
  EXPECT_EQ(mover.position(), (point{0.3, 50}));
}

TEST(tweens, curves_have_their_standard_shapes) {
  // The values are rounded to four places, hence the tolerance of 1e-4: cubic_in gives 0.25 cubed,
  // 0.015625, written as 0.0156. The back curves start by going below 0.
  const std::pair<curve, double> quarter_way[] = {
      {curve::linear, 0.25},         {curve::quad_in, 0.0625},   {curve::quad_out, 0.4375},
      {curve::quad_in_out, 0.125},   {curve::cubic_in, 0.0156},  {curve::cubic_out, 0.5781},
      {curve::cubic_in_out, 0.0625}, {curve::back_in, -0.0641},  {curve::back_out, 0.8174},
      {curve::back_in_out, -0.0997}, {curve::bounce_in, 0.0273}, {curve::bounce_out, 0.4727},
      {curve::bounce_in_out, 0.1172}};
  for (const auto& [shape, value] : quarter_way) {
    EXPECT_NEAR(eased(shape, 0.25), value, 1e-4) << static_cast<int>(shape);
    EXPECT_NEAR(eased(shape, 1), 1, 1e-9) << static_cast<int>(shape);
  }
}

TEST(instance, its_box_follows_scale_and_rotation) {
  struct box_case {
    point scale;
    double angle;
    box expected;
  };
  // Edges are inclusive, so 10 pixels from 100 end at 109. A scale of -2 mirrors the box to 80 to
  // 99. At 90 degrees the tripled width points up the screen, from 70 to 99.
  const box_case cases[] = {{{1, 1}, 0, {100, 100, 109, 109}},
                            {{-2, 1}, 0, {80, 100, 99, 109}},
                            {{3, 1}, 90, {100, 70, 109, 99}},
                            {{1, 1}, 45, {100, 93, 113, 106}}};
  world w = toy_world();
  auto& shape = w.create<toy>({100, 100}, 0);
  for (const auto& [scale, angle, expected] : cases) {
    shape.xscale = scale.x;
    shape.yscale = scale.y;
    shape.angle = angle;
    EXPECT_EQ(shape.bounds(), expected) << scale.x << " " << angle;
  }
}

TEST(instance, a_fast_animation_cannot_step_over_its_last_frame) {
  world w = toy_world();
  auto& shown = w.create<toy>({0, 0}, 0);
  shown.play("spr_puff"_sprite);
  // Dividing by the rate makes each step advance by the frame count less 1.5. With n frames the
  // first step stops short of the last index, n - 1, and the second would run past the end if n is
  // 3 or more.
  shown.animation_speed = (shown.frame_count() - 1.5) / info_of(shown.sprite).rate;
  w.step();
  EXPECT_FALSE(shown.on_last_frame());
  w.step();
  EXPECT_TRUE(shown.on_last_frame());
}

TEST(step_pixels, gives_up_where_nothing_stops_it) {
  world w = toy_world();
  auto& mover = w.create<toy>({0, 0}, 0);
  // The walk ends with true as soon as the condition holds, here at x 7. The second call never
  // meets its condition, so it uses up its limit of 20 and returns false with the mover 20 pixels
  // lower.
  EXPECT_TRUE(step_pixels(mover, 1, 0, [&] { return mover.x == 7; }));
  EXPECT_FALSE(step_pixels(
      mover, 0, 1, [] { return false; }, 20));
  EXPECT_EQ(mover.position(), (point{7, 20}));
}

}  // namespace
}  // namespace quorbel
