/*
 * Runs the cannons that sit in walls. An ordinary cannon fires on a timer, and its shot sets that
 * timer again. A boss cannon's shot sets a second timer instead, on which the cannon slides into
 * its wall and calls out those that fire the opposite way. `fires` ties it together: it picks the
 * pictures, the ball's direction and the side on which the wall lies, so the derived types set it
 * in their constructors, before `create` reads it.
 */
#include "hazards/wall_cannon.h"

#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "hazards/cannon_ball.h"
#include "hazards/dust.h"
#include "stage/stage_rules.h"

namespace quorbel {

struct broken_cannon : object<broken_cannon, walls> {
  static void describe(kind<broken_cannon>& k) {
    k.sprite("spr_broken_cannon_left"_sprite).sits(anchor::centre);
  }
};
QUORBEL_OBJECT(broken_cannon);

namespace {

struct cannon_model {
  sprite_id idle;
  sprite_id shooting;
  sprite_id broken;
  point breech;  // where the ball starts
};

// By the way that it fires.
constexpr by_heading<cannon_model> models{
    {"spr_cannon_right"_sprite, "spr_cannon_right_shoot"_sprite, {}, {32, 32}},
    {"spr_cannon_left"_sprite,
     "spr_cannon_left_shoot"_sprite,
     "spr_broken_cannon_left"_sprite,
     {32, 32}},
    {"spr_cannon_up"_sprite, "spr_cannon_up_shoot"_sprite, "spr_broken_cannon_up"_sprite, {32, 16}},
    {"spr_cannon_down"_sprite,
     "spr_cannon_down_shoot"_sprite,
     "spr_broken_cannon_down"_sprite,
     {32, 32}},
};

constexpr double start_lag = 0.1;  // seconds
// Multiplies a time between shots, so a factor below 1 means faster fire: 2 seconds become 1.5.
constexpr double hard_frequency = 0.75;
constexpr double smoke_reach = 32;
constexpr double frames_before_hiding = 24;
constexpr double hiding_frames = 24;

template <class T>
void describe_breakable(kind<T>& k, heading fires) {
  k.sprite(models[fires].idle).setting("break_cannon", &wall_cannon::break_cannon);
}

}  // namespace

void wall_cannon::describe(kind<wall_cannon>& k) {
  k.sits(anchor::centre);
  k.setting("delay", &wall_cannon::delay, 0, 60);
  k.setting("frequency", &wall_cannon::frequency, 0.1, 60);
  k.setting("cannonball_speed", &wall_cannon::cannonball_speed, 1, 120);
  k.setting("wait_for_trigger", &wall_cannon::wait_for_trigger);
  k.setting("boss_cannon", &wall_cannon::boss_cannon);
  k.setting("boss_cannon_number", &wall_cannon::boss_cannon_number, 0, 99);
  k.setting("hide", &wall_cannon::hide);
}

void wall_cannon::create(world& w) {
  // Boss cannons and waiting ones get no timer here: their first shot has to come from a call to
  // `fire_cannon`.
  if (!boss_cannon && !wait_for_trigger) timers.set(shot_timer, seconds(delay + start_lag));
  // Starts one tile inside the wall, the same distance that `take_turns` later slides it out.
  if (hide) place(position() + into_wall());
  const quirk steady =
      fires == heading::left ? quirk::steady_right_cannons : quirk::steady_other_cannons;
  if (!today_has(w, steady)) frequency *= hard_factor(w, hard_frequency);
  if (break_cannon && globals(w).possum_mode) {
    w.create<broken_cannon>(position(), depth).sprite = models[fires].broken;
    w.remove(*this);
  }
}

void wall_cannon::on_timer(world& w, timer_id timer) {
  if (timer == shot_timer) fire_cannon(w);
  if (timer == hide_timer) take_turns(w);
}

void wall_cannon::step(world& /*w*/) {
  if (sprite == models[fires].shooting && on_last_frame()) play(models[fires].idle);
}

void wall_cannon::fire_cannon(world& w) {
  // The first shot ends the wait; from here an ordinary cannon keeps its own beat.
  wait_for_trigger = false;
  play(models[fires].shooting);
  // Off screen only the sound and the smoke are left out. The ball is still made, as it may fly
  // into view.
  if (on_screen(w, *this)) {
    play_sound(w, "snd_cannon"_sound);
    blow_smoke(w);
  }
  w.create<cannon_ball>(position() + models[fires].breech, depth + 1, [&](cannon_ball& ball) {
    ball.flies = fires;
    ball.hspeed = unit_step(fires).x * units(cannonball_speed);
    ball.vspeed = unit_step(fires).y * units(cannonball_speed);
  });
  if (boss_cannon) {
    timers.set(hide_timer, frames_before_hiding);
  } else {
    timers.set(shot_timer, seconds(frequency));
  }
}

void wall_cannon::blow_smoke(world& w) const {
  const point muzzle = centre() + unit_step(fires) * (width() / 2 + puff::half_size);
  // Three puffs fan out: from a cannon that fires right, one goes 32 pixels straight ahead and two
  // go 32 ahead and 32 to either side.
  for (const double side : {0, -1, 1}) {
    send_puff(w, puff_corner(muzzle), (unit_step(fires) + unit_across(fires) * side) * smoke_reach,
              {"spr_puff_smoke"_sprite, depth + 1});
  }
}

// Those that fire up or down count as sitting in the left wall.
point wall_cannon::into_wall() const {
  return point{tile_size, 0} * (fires == heading::left ? 1 : -1);
}

void wall_cannon::withdraw(world& w, double frames) const {
  w.tweens.move_by(*this, into_wall(), frames, curve::quad_in_out);
}

void wall_cannon::stand_down(world& w, double frames) {
  // A pending turn would withdraw this cannon a second time and bring out the other side.
  timers.cancel(hide_timer);
  withdraw(w, frames);
}

// Several cannons of one side may fire together, and then each runs this. The first brings out the
// whole opposing side and clears its `hide`. The others withdraw, find the first opposing cannon
// already out and return, so that nobody is sent out twice.
void wall_cannon::take_turns(world& w) {
  hide = true;
  withdraw(w, hiding_frames);
  const heading opposing = fires == heading::left ? heading::right : heading::left;
  bool is_first = true;
  for (wall_cannon& other : w.all<wall_cannon>()) {
    if (other.fires != opposing) continue;
    if (is_first && !other.hide) return;  // the first speaks for its side
    is_first = false;
    other.hide = false;
    w.tweens.move_by(other, other.into_wall() * -1, hiding_frames, curve::quad_in_out);
  }
}

QUORBEL_OBJECT(wall_cannon);

// Does without `describe_breakable`, so this kind alone offers no `break_cannon` setting.
void cannon_right::describe(kind<cannon_right>& k) { k.sprite(models.left.idle); }
QUORBEL_OBJECT(cannon_right);

void cannon_left::describe(kind<cannon_left>& k) { describe_breakable(k, heading::right); }
QUORBEL_OBJECT(cannon_left);

struct cannon_up : object<cannon_up, wall_cannon> {
  cannon_up() { fires = heading::up; }

  static void describe(kind<cannon_up>& k) { describe_breakable(k, heading::up); }
};
QUORBEL_OBJECT(cannon_up);

struct cannon_down : object<cannon_down, wall_cannon> {
  cannon_down() { fires = heading::down; }

  static void describe(kind<cannon_down>& k) { describe_breakable(k, heading::down); }
};
QUORBEL_OBJECT(cannon_down);

}  // namespace quorbel
