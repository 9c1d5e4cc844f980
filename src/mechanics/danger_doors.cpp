/*
 * Runs the toothed doors that are jerked open and then creep shut, with one set of code for both
 * directions. open_danger_door() starts a tween and a hold timer; when the timer has run out,
 * step() drives the door back until it reaches or passes start_y_, and land() settles it there.
 * closing_way(), 1 or -1, gives the motion its direction. The deadly teeth are a separate object,
 * which end_step() moves along with the door and on_removed() takes away with it.
 */
#include "mechanics/danger_doors.h"

#include "frame/globals.h"
#include "frame/units.h"
#include "stage/families.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"
#include "stage/themed.h"

namespace quorbel {
namespace {

constexpr double travel = 4 * tile_size;
constexpr double opening_frames = 12;
// With 12 frames of opening, 36 - 12 = 24 are left for the door to stand open.
constexpr double hold_frames = 36;  // the opening included
constexpr double possum_factor = 0.5;
constexpr double hard_speed_up = 1.1;
constexpr double landing_shake = 0.8;
constexpr double dust_reach = 32;

// The deadly part lies a little inside the teeth, out of reach of a hero who leans on the door.
constexpr int teeth_width = 20;
constexpr int teeth_height = 14;
constexpr int teeth_inset = 2;

}  // namespace

struct danger_door_hurt : object<danger_door_hurt, hazards> {
  static void describe(kind<danger_door_hurt>& k) { k.area(teeth_width, teeth_height); }
};
QUORBEL_OBJECT(danger_door_hurt);

void danger_doors::describe(kind<danger_doors>& k) {
  k.sits(anchor::floor);
  channel_setting(k);
  k.setting("move_speed", &danger_doors::move_speed, 0.1, 100);
  k.setting("ignore_hard_mode", &danger_doors::ignore_hard_mode);
}

void danger_doors::create(world& w) {
  // Each opening and landing is measured from here, so a door has to be created in its closed
  // place.
  start_y_ = y;
  if (globals(w).stage_type != theme::none) {
    sprite = themed_sprite(w, closing_way() > 0 ? "spr_danger_door_" : "spr_upside_danger_door_");
  }
  if (globals(w).possum_mode) move_speed *= possum_factor;
  if (!ignore_hard_mode) move_speed *= hard_factor(w, hard_speed_up);
  hurt_ = w.create<danger_door_hurt>(teeth_corner(), depth);
}

// One that is opened while it closes keeps its speed, and so sags while it is held.
void danger_doors::open_danger_door(world& w) {
  if (timers.running(hold_timer)) return;
  play_sound(w, "snd_door_rumble"_sound);
  in_place_ = false;
  w.tweens.move_to(*this, {x, start_y_ - closing_way() * travel}, opening_frames,
                   curve::quad_in_out);
  timers.set(hold_timer, hold_frames);
}

void danger_doors::step(world& w) {
  if (in_place_ || timers.running(hold_timer)) return;
  // A door that closes downward to 200 is still on its way at 150, where the sign is 1. At 200 the
  // sign is 0 and past it -1, so an overshoot lands as well.
  if (sign(start_y_ - y) == closing_way()) {
    vspeed = closing_way() * units(move_speed);
  } else {
    land(w);
  }
}

void danger_doors::land(world& w) {
  shake_camera(w, landing_shake);
  if (on_screen(w, *this)) {
    play_sound(w, "snd_small_soft_thud"_sound);
    rumble_from(w, *this, sided_rumble::small_thud);
  }
  const point foot{centre().x - puff::half_size, static_cast<double>(bounds().bottom)};
  puff_splash(w, foot, closing_way() * dust_reach, {"spr_puff_dirt"_sprite});
  in_place_ = true;
  // Takes back whatever the last step overshot, so that repeated openings do not make the door
  // drift.
  y = start_y_;
  vspeed = 0;
}

void danger_doors::end_step(world& w) {
  if (instance* hurt = w.get(hurt_)) hurt->place(teeth_corner());
}

void danger_doors::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  draw_channel_badge(c, button_number, centre() + point{0, closing_way() * height() / 8});
}

void danger_doors::on_removed(world& w) { w.remove(hurt_); }

point danger_doors::teeth_corner() const {
  // For a height of 128 the teeth span 112 to 126 below the top of a door that closes downward,
  // and 2 to 16 on the other kind.
  const double top = closing_way() > 0 ? height() - teeth_inset - teeth_height : teeth_inset;
  return {centre().x - teeth_width / 2.0, y + top};
}

QUORBEL_OBJECT(danger_doors);

void danger_door::describe(kind<danger_door>& k) { k.sprite("spr_danger_door_castle"_sprite); }
QUORBEL_OBJECT(danger_door);

void upside_danger_door::describe(kind<upside_danger_door>& k) {
  k.sprite("spr_upside_danger_door_castle"_sprite);
}
QUORBEL_OBJECT(upside_danger_door);

}  // namespace quorbel
