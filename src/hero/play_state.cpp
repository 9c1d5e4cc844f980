/*
 * Reduces the flags, counts and timers that decide how the hero can act to a single 64-bit number,
 * so that two moments can be compared at once. Flags go in as packed groups and counts one by one.
 * Order matters: adding, dropping or moving a value changes the result for the same state. His
 * position and speeds are not mixed in.
 */
#include <bit>

#include "hero/pibbet.h"

namespace quorbel {
namespace {

class digest {
 public:
  template <class... Values>
  void add(Values... values) {
    ((sum_ = std::rotl((sum_ ^ static_cast<std::uint64_t>(values)) * scramble, turn)), ...);
  }

  template <class... Flags>
  void add_flags(Flags... flags) {
    // One bit a flag, the first one highest: true, false, true packs to 5. More than 64 in one
    // call would push the first ones out.
    std::uint64_t packed = 0;
    ((packed = packed << 1U | static_cast<std::uint64_t>(flags)), ...);
    add(packed);
  }

  std::uint64_t sum() const { return sum_; }

 private:
  static constexpr std::uint64_t scramble = 0x9e3779b97f4a7c15ULL;
  static constexpr int turn = 29;

  // From zero, adding zeros would leave zero, and leading zeros would not count.
  std::uint64_t sum_ = 1;
};

}  // namespace

std::uint64_t pibbet::play_state() const {
  digest state;
  state.add_flags(has_entered, entrance_tween, dead, exiting, exit_animation, gravity_on, on_ground,
                  springing, can_double_jump, big_launch, in_bubble, jump.jumping,
                  footing.on_platform, footing.sensor_on_ground, push.pushing_crate);
  state.add(jump.jump_hang, jump.jump_amnesty, jump.jump_touch_timer, footing.platform_threshold,
            footing.platform_release_delay, push.crate_release_delay,
            footing.on_platform ? footing.current_platform.slot : 0);

  state.add_flags(cannon.in_cannon, cannon.no_shoot, cannon.follow_cannon, cannon.leaving_cannon,
                  cannon.cannon_sensor_check, cannon.cannonball, in_tube, tube_reverse,
                  tubing.tube_enter, tubing.tube_check);
  // The cannonball count goes in only during a flight, so a stale one cannot make two like states
  // differ.
  state.add(cannon.cannonball ? cannon.cannonball_timer : 0, tubing.tube_node.slot,
            tubing.frames_clear);

  state.add_flags(climb.climbing, climb.climbing_check, climb.climbing && climb.can_release_climb,
                  climb.on_hook, climb.left_hook, sand.in_quicksand, sand.quicksand_check);
  state.add(climb.climb_drop_timer, climb.climb_drop() ? climb.last_hook.slot : 0,
            sand.quicksand_immune_timer);

  state.add_flags(riding, ride.get_on_burg, ride.ride_eject, possum.left.sliding,
                  possum.right.sliding);
  state.add(possum.wall_stick_timer, possum.left.repel_timer, possum.right.repel_timer);

  for (const timer_id timer : {entrance_timer, cannon_ready_timer, cannon_follow_timer,
                               cannon_shot_timer, climb_release_timer}) {
    state.add(timers.remaining(timer));
  }
  return state.sum();
}

}  // namespace quorbel
