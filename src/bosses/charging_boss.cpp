/*
 * Gives a charging boss the parts of its charge: probes for ground and closed blocks, the stop at
 * either end of the arena, the knock-back and its dust. These methods set speeds, flags and timers
 * but don't call one another in sequence; the order is left to the boss that uses them.
 * stunned_bounce links two of them: a knock-back sets it, and stopped_at_an_end() reports nothing
 * until bounce_timer clears it.
 */
#include "bosses/charging_boss.h"

#include <algorithm>

#include "frame/sounds.h"
#include "mechanics/switch_blocks.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double end_puff_reach = 32;
constexpr double right_end_puff_inset = 16;  // from its right edge

}  // namespace

void charging_boss::on_timer(world& w, timer_id timer) {
  if (timer == bounce_timer) {
    stunned_bounce = false;
  } else {
    boss::on_timer(w, timer);
  }
}

bool charging_boss::ground_below(const world& w) const {
  // At speed 0 this probes 1 pixel down, at 2.3 it probes 3, and at -4.5 it probes -4, inside the
  // box.
  return on_tiles(w, vspeed < 0 ? round_up(vspeed) : std::max(1, round_up(vspeed)));
}

bool charging_boss::on_tiles(const world& w, int below) const {
  const box edges = bounds();
  const int level = edges.bottom + below;
  return w.solid_at(edges.left, level) || w.solid_at(edges.right, level);
}

bool charging_boss::lands_on_walls(world& w) {
  if (y > starting_y || vspeed <= 0) return false;
  const int reach = round_up(vspeed);
  for (walls& wall : w.all<walls>()) {
    if (wall.passable() || !overlaps(wall, 0, reach)) continue;
    // Goes down a pixel at a time until the wall is directly beneath, so a fast fall neither sinks
    // in nor stops short.
    step_pixels(
        *this, 0, 1, [&] { return overlaps(wall, 0, 1); }, reach);
    vspeed = 0;
    return true;
  }
  return false;
}

std::optional<bool> charging_boss::stopped_at_an_end(world& w) {
  if (stunned_bounce) return std::nullopt;
  const bool at_left = x < boundary_left;
  // Standing exactly on a boundary is not past it, so being put back there doesn't count as
  // another hit.
  if (!at_left && x <= boundary_right) return std::nullopt;
  x = at_left ? boundary_left : boundary_right;
  shake_camera(w, bound_shake);
  return at_left;
}

void charging_boss::knocked_back(world& w, bool to_the_right, sprite_id look) {
  // Only the charge towards the side that struck it is called off. The bounce flag clears after 18
  // frames, while the stun timer runs for 60.
  stunned_bounce = stunned = true;
  (to_the_right ? go_left : go_right) = false;
  play(look);
  hspeed = to_the_right ? knock_back : -knock_back;
  vspeed = -knock_up;
  play_sound(w, "snd_big_thud"_sound);
  timers.set(bounce_timer, bounce_frames);
  timers.set(stun_timer, stun_frames);
}

void charging_boss::dust_off_the_end(world& w, bool at_left, const puff_style& style) const {
  const double middle = y + height() / 2 - puff::half_size;
  const double from = at_left ? x : x + width() - right_end_puff_inset;
  const double away = at_left ? end_puff_reach : -end_puff_reach;
  for (const double rise : {-end_puff_reach, 0.0, end_puff_reach}) {
    send_puff(w, {from, middle}, {away, rise}, style);
  }
}

QUORBEL_OBJECT(charging_boss);

}  // namespace quorbel
