/*
 * Runs the fight with boss 6 as a loop: he revs on the spot, drives at the wall he faces, is
 * knocked back dazed from the end of the arena, turns and revs again. The step decides when a rev
 * may start, timers carry him from rev to drive and out of the daze, and shared flags keep these
 * phases apart. A deadly touch breaks into the loop, and the last one swaps him for remains that
 * scatter random pieces. The start of the fight loads the crane, and his death sends it away.
 */
#include "bosses/boss6.h"

#include <algorithm>
#include <array>

#include "bosses/boss6_crane.h"
#include "bosses/boss_markers.h"
#include "frame/sounds.h"
#include "mechanics/switch_blocks.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 6,
    .health = 3,
    .hard_health = 5,
    .walk_speed = 26,
    .talk =
        "Excuse me. Has a little radish rolled by? About this high, chewing a bit of "
        "rope?|Every crate on this dock goes past FORKLIFT FRANK. Yours went by with no "
        "LABEL!|He isn't a crate. He's a baby. Babies don't come with labels.|Everything needs a "
        "label! I labelled the gulls. I even labelled the sea. It says SEA.|Fine. Label me, "
        "then. Tired. Fragile. This way up.|Lovely. And I'm HEAVY: DO NOT STAND IN FRONT OF. "
        "Vroom vroom!",
    .talks_to_possum = false,
    .waits_for_landing = true,
};

constexpr two_ways rev_looks{"spr_boss6_left_charge"_sprite, "spr_boss6_right_charge"_sprite};
constexpr two_ways drive_looks{"spr_boss6_left"_sprite, "spr_boss6_right"_sprite};
constexpr sprite_id dazed_look = "spr_boss6_idle"_sprite;
constexpr sprite_id hit_look = "spr_boss6_hurt"_sprite;

constexpr double falling_pull = units(2);  // a frame; he falls more gently than most
constexpr double fastest_fall = 48;        // pixels a frame
constexpr double rev_rate = 0.06;          // of the rev look, for each step of the burnout
constexpr double smoke_reach = 16;
constexpr double smoke_behind = 36;  // from his middle, to his back wheel
constexpr double smoke_above_bottom = 6;

constexpr std::array gib_looks{"spr_boss6_gibs_wheel"_sprite, "spr_boss6_gibs_bolt"_sprite,
                               "spr_boss6_gibs_fork"_sprite, "spr_boss6_gibs_cap"_sprite,
                               "spr_boss6_gibs_panel"_sprite};

}  // namespace

void boss6::describe(kind<boss6>& k) {
  k.sprite(rev_looks.left);
  k.contact(&boss6::touch_hazard);
}

void boss6::create(world& w) {
  boss::create(w);
  sprite = rev_looks.left;
  timers.set(smoke_timer, smoke_frames);
}

const boss_values& boss6::values() const { return own_values; }

void boss6::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case drive_timer:
      // A hit clears charging but touch_hazard does not cancel this timer, so it can come due
      // while he reels; these tests let it pass without a drive.
      if (!hurt && go && on_ground && !dead) drive();
      break;
    case stun_timer:
      stunned = false;
      face_left = !face_left;
      break;
    case smoke_timer:
      smoke(w);
      timers.set(smoke_timer, smoke_frames);
      break;
    default: charging_boss::on_timer(w, timer);
  }
}

// The ends are read here, once the room has started, so that markers placed after him count.
void boss6::begin_fight(world& w) {
  const arena_span ends = arena_between_markers(w, width());
  boundary_left = ends.left;
  boundary_right = ends.right;
  on_ground = true;
  if (boss6_crane* crane = w.first<boss6_crane>()) crane->load_crane_barrel(w);
}

void boss6::step(world& w) {
  bool grounded = ground_below(w);
  // The ends are read in begin_fight, so they mean nothing before the fight is on.
  if (go) stop_at_bounds(w);
  // The call stands first so that it is made even when he is already grounded.
  grounded = lands_on_walls(w) || grounded;
  // Only the step in which he touches down halts him; halting on every grounded step would stop
  // his drive.
  if (grounded && !on_ground) {
    on_ground = true;
    halt();
  }
  if (!grounded) on_ground = false;
  if (!on_ground) vspeed = std::min(vspeed + falling_pull, fastest_fall);
  if (!stunned && !hurt && !dead && y < starting_y) y = starting_y;
  if (!hurt && go && on_ground && !dead && !go_left && !go_right && !charging && !stunned) rev(w);
  boss::step(w);
  if (burnout_speed > 0) --burnout_speed;
  // The rev look speeds up as the burnout runs down: 99 left after the first step gives 0.06, and
  // 40 left after the sixtieth gives 3.6.
  animation_speed = rev_looks.has(sprite) ? (full_burnout - burnout_speed) * rev_rate : 1;
  y = std::min(y, starting_y);
}

// He stops dead at either end of his dock, bounces back off it dazed, and a second later faces the
// other end.
void boss6::stop_at_bounds(world& w) {
  // An empty result means that he reached no end, while false means the right one. At the left end
  // the value is true, which also serves to throw him to the right.
  const std::optional<bool> at_left = stopped_at_an_end(w);
  if (!at_left) return;
  knocked_back(w, *at_left, dazed_look);
  dust_off_the_end(w, *at_left, {.depth = 0});
}

void boss6::rev(world& w) {
  charging = true;
  hspeed = 0;
  burnout_speed = full_burnout;
  play_sound(w, "snd_burnout"_sound);
  play(rev_looks(face_left));
  timers.set(drive_timer, rev_frames);
}

void boss6::drive() {
  (face_left ? go_left : go_right) = true;
  charging = false;
  play(drive_looks(face_left));
  hspeed = toward(face_left, walk_speed);
}

// From the back wheel, while he revs.
void boss6::smoke(world& w) const {
  const double middle = x + width() / 2;
  const double level = y + height() - smoke_above_bottom;
  const puff_style behind_him{.depth = depth + 1};
  // The look decides, not charging, so he can smoke in his opening look too, before his first rev.
  if (sprite == rev_looks.right) {
    send_puff(w, {middle - smoke_behind, level}, {-smoke_reach, -smoke_reach}, behind_him);
  } else if (sprite == rev_looks.left) {
    send_puff(w, {middle + smoke_behind - smoke_reach, level}, {smoke_reach, -smoke_reach},
              behind_him);
  }
}

void boss6::touch_hazard(world& w, hazards& hazard) {
  if (hurt || dead || &hazard == this || !hazard.deadly()) return;
  const bool last = take_hit(w, /*rumbles=*/false);
  if (last) {
    die(w);
    thud_rumble(w);
    w.create<boss6_dead>(position(), depth);
    if (boss6_crane* crane = w.first<boss6_crane>()) crane->fly_crane_away(w);
    shake_camera(w, death_shake);
    w.remove(*this);
    return;
  }
  hspeed = 0;
  stunned_bounce = true;
  // Ends a rev or a drive in progress. The recover method clears these again along with hurt and
  // stunned, so that step can start a new rev.
  go_left = go_right = charging = false;
  vspeed = -knock_up;
  reel(w);
  timers.set(bounce_timer, bounce_frames);
}

sprite_id boss6::hurt_look() const { return hit_look; }

// He revs again toward the wall that he faced.
void boss6::recover(world& /*w*/) { go_left = go_right = hurt = stunned = charging = false; }

QUORBEL_OBJECT(boss6);

void boss6_dead::describe(kind<boss6_dead>& k) { k.sprite("spr_boss6_dead"_sprite); }

void boss6_dead::scatter(world& w) {
  scatter_gibs<boss6_gibs>(w, gib_count, position(), gib_spread, depth);
}

QUORBEL_OBJECT(boss6_dead);

void boss6_gibs::describe(kind<boss6_gibs>& k) { k.sprite(gib_looks[0]); }

void boss6_gibs::create(world& w) {
  bouncing_gib::create(w);
  // Picked after the base create, so nothing there can replace it. With five looks, the highest
  // index is 4.
  sprite = gib_looks[w.whimsy.between(0, static_cast<int>(gib_looks.size()) - 1)];
}

QUORBEL_OBJECT(boss6_gibs);

}  // namespace quorbel
