/*
 * Throws what lands on a flipper and plays out its swing. touch() filters the hero's contacts, and
 * fling() sets the speeds, raises springing and starts the first of two timers. on_timer() then
 * runs twice, once to send the flipper back and once to lower springing, so one throw bars touch()
 * for 6 + 24 = 30 frames.
 */
#include "mechanics/flipper.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr double sideways_speed = units(41);
constexpr double swing_angle = 30;
constexpr double swing_frames = 18;
constexpr double frames_to_return = 6;
constexpr double frames_to_rest = 24;
constexpr point blocker_offset{0, 2};

}  // namespace

void flippers::describe(kind<flippers>& k) { k.contact(&flippers::touch); }

bool flippers::ready_for(const instance& thing) const {
  // y grows downward, so a thing whose y is level with the flipper's bottom or lower is refused.
  return !springing && thing.y < bounds().bottom;
}

void flippers::touch(world& w, hero_body& hero) {
  if (hero.dead || hero.exiting || !ready_for(hero)) return;
  launches::flipper.begin(w, hero);
  fling(w, hero, launches::flipper.speed_for(hero));
}

void flippers::fling(world& w, instance& thing, double upward) {
  springing = true;
  thing.vspeed = -upward;
  thing.hspeed = throw_side() * sideways_speed;
  play_launch_sound(w, *this, "snd_flipper"_sound, audible::on_screen);
  w.tweens.start(*this, property::angle, 0, throw_side() * swing_angle, swing_frames,
                 curve::cubic_in_out);
  // Cuts the 18 frame swing short: a third of the way in, the curve has covered only about 4 of
  // the 30 degrees.
  timers.set(return_timer, frames_to_return);
}

void flippers::on_timer(world& w, timer_id timer) {
  if (timer == rest_timer) {
    springing = false;
    return;
  }
  // Starting from the full swing, however far it had come, is what gives it its snap: it shows
  // that swing at once, in this frame, and eases back from the next.
  angle = throw_side() * swing_angle;
  w.tweens.start(*this, property::angle, angle, 0, swing_frames, curve::cubic_in_out);
  // The way back takes 18 of these 24 frames, which leaves 6 at rest before the next throw.
  timers.set(rest_timer, frames_to_rest);
}

void flippers::draw(const world& w, canvas& c) const {
  if (!globals(w).possum_mode) {
    c.sprite("spr_flipper_blocker"_sprite, 0, position() + blocker_offset,
             {.xscale = static_cast<double>(throw_side())});
  }
  draw_self(c);
}

QUORBEL_OBJECT(flippers);

struct flipper_left : object<flipper_left, flippers> {
  static void describe(kind<flipper_left>& k) { k.sprite("spr_flipper_left"_sprite); }
  int throw_side() const override { return 1; }
};
QUORBEL_OBJECT(flipper_left);

struct flipper_right : object<flipper_right, flippers> {
  static void describe(kind<flipper_right>& k) { k.sprite("spr_flipper_right"_sprite); }
  int throw_side() const override { return -1; }
};
QUORBEL_OBJECT(flipper_right);

}  // namespace quorbel
