// In possum mode he gathers speed, skids, slides down walls and jumps off them.

#include <algorithm>

#include "frame/globals.h"
#include "frame/sounds.h"
#include "hero/hero_rules.h"
#include "hero/pibbet.h"

namespace quorbel {
namespace {

constexpr int wall_reach = 4;
constexpr int wall_probe_height = 16;
constexpr int stick_frames = 10;
constexpr int repel_frames = 20;

constexpr double top_speed_share = 3;  // of the run speed
constexpr double ground_gain = units(2);
constexpr double air_gain = units(1);
constexpr double air_turning_gain = units(4);

constexpr double skid_speed = units(8);
constexpr double skid_dirt_reach = 32;
constexpr puff_style skid_dirt{.sprite = dirt_puffs.sprite, .shape = curve::quad_out};

constexpr sound_id slide_sound = "snd_slide"_sound;

}  // namespace

void pibbet::slide_on_walls(world& w) {
  if (!globals(w).possum_mode) return;
  const bool can_slide = has_entered && vspeed > 0 && !grounded() && !dead && !riding &&
                         !dance.fly_off_screen && !cannon.in_cannon && !sand.in_quicksand;
  const box body = bounds();
  const auto cling = [&](wall_state& wall, bool held, int probe_x) {
    // The wall is felt at a single point, 4 beyond his side and 16 above his feet, and only while
    // he holds towards it.
    const bool touching = can_slide && held && w.solid_at(probe_x, body.bottom - wall_probe_height);
    // wall.touching still has the last frame's value here, so the loop starts once per touch and
    // not in every frame.
    if (touching && !wall.touching) loop_sound(w, slide_sound);
    wall.touching = touching;
    if (!touching) return;
    // Sliding outlasts the touch until wall_stick_timer reaches 0, so a jump made just after
    // letting go still pushes off.
    wall.sliding = can_double_jump = true;
    possum.wall_stick_timer = stick_frames;
  };
  // Must be read before the two calls below overwrite it, or the end of a touch could not be
  // noticed and the sound would go on.
  const bool was_touching = possum.left.touching || possum.right.touching;
  cling(possum.left, input.left_touch_is_down, body.left - wall_reach);
  cling(possum.right, input.right_touch_is_down, body.right + wall_reach);

  if (!can_slide || possum.wall_stick_timer == 0)
    possum.left.sliding = possum.right.sliding = false;
  if (was_touching && !possum.left.touching && !possum.right.touching) w.audio.stop(slide_sound);
}

void pibbet::jump_off_wall() {
  const auto push_off = [this](wall_state& wall, int away) {
    if (!wall.sliding) return;
    wall.sliding = false;
    // While this runs, steer treats a press back towards the wall as no press and merely slows
    // him, so the push carries him clear.
    wall.repel_timer = repel_frames;
    hspeed = away * jump.jump_speed;
  };
  push_off(possum.left, 1);
  push_off(possum.right, -1);
}

double pibbet::momentum_speed(int direction, bool on_foot) const {
  // Worked out as if he ran to the right, then turned back by the sign. Going left at -5 with a
  // gain of 1, along is 5, becomes 6, and the result is -6 unless the limit is lower.
  const double along = hspeed * direction;
  const double limit = top_speed_share * run_speed() + footing.platform_x_speed_offset * direction;
  const double gain = on_foot ? ground_gain : (along < 0 ? air_turning_gain : air_gain);
  return direction * std::min(along + gain, limit);
}

void pibbet::skid(world& w) {
  const int direction = input.direction();
  const bool was_skidding = possum.skidding;
  // True when he moves against the held direction faster than skid_speed. With nothing held the
  // product is 0, so he does not skid.
  possum.skidding =
      grounded() && !at_least(hspeed * direction, -skid_speed) && globals(w).possum_mode;
  // The sound, dirt and pose belong to the first frame only. The flag stays up afterwards and
  // keeps choose_ordinary_pose from starting the walk over the skid.
  if (!possum.skidding || was_skidding) return;

  start(pose::skid, direction > 0);
  play_sound(w, "snd_skid"_sound);
  send_puff(w, {x - puff::half_size, y + height() / 2 - puff::half_size},
            {direction * skid_dirt_reach, -skid_dirt_reach}, skid_dirt);
}

}  // namespace quorbel
