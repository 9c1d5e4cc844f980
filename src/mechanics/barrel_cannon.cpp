/*
 * Runs a barrel from calls made as the hero enters, winds up and leaves: swallow(), wind_up() and
 * recoil(). They start tweens on its scale and angle, and timers whose cases in on_timer() start
 * the tweens that bring it back. The sensor made in create() is an object of its own: end_step()
 * moves it to the barrel, and draw() picks the top picture by its occupied flag.
 */
#include "mechanics/barrel_cannon.h"

#include "engine/world.h"
#include "mechanics/depths.h"

namespace quorbel {
namespace {

// A turn_speed of 100 turns the barrel 1.74 degrees a step.
constexpr double degrees_per_turn_speed = 0.0174;
constexpr point at_rest{1, 1};
constexpr point squashed{1.3, 0.8};
constexpr double squash_frames = 6;
constexpr double flip_frames = 12;
constexpr double turn_frames = 24;
constexpr box mouth{-20, -20, 19, 19};

}  // namespace

QUORBEL_OBJECT(cannon_sensor);

void barrel_cannon::describe(kind<barrel_cannon>& k) {
  k.sprite("spr_barrel_cannon"_sprite).sits(anchor::centre).depth(before_hero);
  path_settings(k);
  k.setting("no_path_repeat", &barrel_cannon::no_repeat);
  k.setting("starting_angle", &barrel_cannon::starting_angle, -360, 360);
  k.setting("turn_speed", &barrel_cannon::turn_speed, -500, 500);
  k.setting("flip_on_enter", &barrel_cannon::flip_on_enter);
  k.setting("flip_distance", &barrel_cannon::flip_distance, -360, 360);
  k.setting("p_rotate", &barrel_cannon::p_rotate);
  // A turn that began before the last one ended would leave the barrel askew for good.
  k.setting("p_rotate_delay", &barrel_cannon::p_rotate_delay, turn_frames / frames_per_second, 60);
  k.setting("p_rotate_angle", &barrel_cannon::p_rotate_angle, -360, 360);
}

void barrel_cannon::create(world& w) {
  // starting_angle runs clockwise and angle counterclockwise, hence the minus. A barrel that spins
  // does not take it here.
  if (turn_speed == 0) angle = -starting_angle;
  sensor = w.create<cannon_sensor>(position(), depth, [this](cannon_sensor& made) {
    made.cannon = *this;
    made.mask = mouth;
  });
  travelling::create(w);
  if (p_rotate) timers.set(periodic_turn_timer, seconds(p_rotate_delay));
}

void barrel_cannon::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case gulp_timer: squash(w, squashed, at_rest); break;
    case settle_timer: settle_barrel_cannon(w); break;
    case periodic_turn_timer:
      w.tweens.turn_to(*this, angle + p_rotate_angle, turn_frames, curve::cubic_in_out);
      timers.set(periodic_turn_timer, seconds(p_rotate_delay));
      break;
    default: travelling::on_timer(w, timer);
  }
}

void barrel_cannon::step(world& /*w*/) {
  if (can_turn) angle += turn_speed * degrees_per_turn_speed;
}

void barrel_cannon::end_step(world& w) {
  if (cannon_sensor* own = w.get(sensor)) own->place(position());
}

void barrel_cannon::draw(const world& w, canvas& c) const {
  const cannon_sensor* own = w.get(sensor);
  const bool loaded = own != nullptr && own->occupied;
  draw_self(c);
  c.sprite(loaded ? "spr_barrel_cannon_light"_sprite : "spr_barrel_cannon_arrow"_sprite, frame,
           position(), own_look());
}

void barrel_cannon::swallow(world& w) {
  start_cannon_path();
  if (flip_on_enter) {
    // Clockwise is negative: from angle 0, a flip_distance of 180 ends at -180.
    w.tweens.turn_to(*this, angle - flip_distance, flip_frames, curve::cubic_in_out);
  }
  squash(w, at_rest, squashed);
  // The timer runs as long as the squash, so the way back begins at the scale this one ends on.
  timers.set(gulp_timer, squash_frames);
}

void barrel_cannon::wind_up(world& w) {
  // Holds the aim still while he waits for the shot; recoil() lets it spin again.
  can_turn = false;
  squash(w, at_rest, squashed);
}

void barrel_cannon::recoil() {
  can_turn = true;
  timers.set(settle_timer, squash_frames);
}

void barrel_cannon::start_cannon_path() {
  // Once true it stays true, so on_last_path_step() makes the barrel wait for the hero again. A
  // barrel that never waited gets false there.
  if (touch_to_start) started_by_hero_ = true;
  start_path(*this);
}

void barrel_cannon::on_last_path_step(world& /*w*/) { touch_to_start = started_by_hero_; }

void barrel_cannon::squash(world& w, point from, point to) const {
  w.tweens.start(*this, property::xscale, from.x, to.x, squash_frames, curve::quad_in_out);
  w.tweens.start(*this, property::yscale, from.y, to.y, squash_frames, curve::quad_in_out);
}

// A flipped barrel kicks on by another flip before it swings home.
void barrel_cannon::settle_barrel_cannon(world& w) const {
  squash(w, squashed, at_rest);
  if (!flip_on_enter) return;
  // After a flip from 0 to -180, this starts at -360 and turns back to 0 in 24 frames, for a
  // starting_angle of 0.
  w.tweens.start(*this, property::angle, angle - flip_distance, -starting_angle, turn_frames,
                 curve::cubic_in_out);
}

QUORBEL_OBJECT(barrel_cannon);

}  // namespace quorbel
