/*
 * Plays a child through flags and timers. A landing found in step leads to a crouch, the hop timer
 * to a hop, and the airborne timer lets the next landing crouch again. The watch timer looks for
 * the balloon, which turns the next landing into a gape. A bus takes over the sideways movement
 * until the child is aboard and removed, and in the ending drift replaces all of step but the
 * spin.
 */
#include "story/cutscene_baby.h"

#include <string>
#include <utility>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"

namespace quorbel {
namespace {

enum : timer_id { airborne_timer, hop_timer, watch_timer, sign_timer, return_timer };

constexpr int crouch_frames = 6;
constexpr int take_off_frames = 6;
constexpr int watch_period = 3;
constexpr int sign_frames = 30;
constexpr double sign_height = 28;
constexpr double slide_speed = units(30);
constexpr point helmet_offset{12, -10};
constexpr double bus_margin = 48;        // it gets in this far from the ends, and this far up
constexpr point return_point{188, 512};  // x is from the view's right edge

}  // namespace

void cutscene_baby::describe(kind<cutscene_baby>& k) {
  k.sprite("spr_baby1_right_jump"_sprite);
  k.setting("colour", &cutscene_baby::colour, 1, 14);
  k.setting("set_colour", &cutscene_baby::set_colour).setting("left", &cutscene_baby::left);
  k.setting("back_and_forth", &cutscene_baby::back_and_forth);
  k.setting("high_jump", &cutscene_baby::high_jump);
  k.setting("delay_bounce", &cutscene_baby::delay_bounce);
  k.contact(&cutscene_baby::touch_sibling);
}

void cutscene_baby::create(world& w) {
  // The base goes first, since in_ending reads what it sets.
  cutscene_actors::create(w);
  if (in_ending()) start_drifting(w);
  if (set_colour) show(left ? "_right_jump" : "_left_jump");
  if (w.room().name == "CutsceneSpace") {
    gravity = acceleration(0.7);
    gravity_speed = units(24);
  }
  timers.set(watch_timer, watch_period);
}

// Colour 3 with "_left_crouch" gives "spr_baby3_left_crouch", so colour must be set before the
// call.
void cutscene_baby::show(std::string_view pose) {
  sprite = sprite_named("spr_baby" + std::to_string(colour) + std::string(pose));
}

void cutscene_baby::return_from_right_in(double frames) { timers.set(return_timer, frames); }

void cutscene_baby::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case airborne_timer: bounce_ = false; break;
    case hop_timer: hop(w); break;
    case watch_timer: watch_balloon(w); break;
    case sign_timer: hide_sign(w); break;
    default: return_from_right(w);
  }
}

void cutscene_baby::watch_balloon(world& w) {
  // Set again before the early return, so that the watch goes on while there is nothing to see.
  timers.set(watch_timer, watch_period);
  const instance* watched = w.get(balloon);
  // The balloon must be past the child's middle: at x 100 and width 40 it counts from just over
  // 120. Dropping the handle then makes it a surprise only once.
  if (surprised || watched == nullptr || watched->x <= x + width() / 2) return;
  balloon = {};
  bounce_ = false;
  surprised = true;
  hspeed = 0;
}

void cutscene_baby::step(world& w) {
  spin_ += turning_speed * spin_scale;
  if (in_ending()) return drift(w);
  // The flag is exchanged only once x is past the edge, so the first exit starts the sign's timer
  // and later frames don't put it off.
  if (x > globals(w).screen().right() && !std::exchange(off_screen_, true)) {
    timers.set(sign_timer, sign_frames);
  }
  const box body = bounds();
  // Looks as far down as the present speed reaches: at 2.3 it probes 3 pixels below the feet. On
  // the way up the probe lies above the feet, so ground just left behind is not taken for a
  // landing.
  on_ground = w.solid_at(body.left, body.bottom + round_up(vspeed));
  if (on_ground) land(w);
  fall();
  // Boarding comes last because it overrides the sideways speed set by land, and because it may
  // remove this child.
  if (boardable* vehicle = w.get(bus)) board(w, *vehicle);
}

void cutscene_baby::end_step(world& w) {
  if (instance* worn = w.get(helmet)) worn->place(position() + helmet_offset);
}

// It spins about its middle, though its origin is a corner.
void cutscene_baby::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  style.angle = spin_;
  c.sprite(sprite, frame, centre() + rotated(position() - centre(), spin_), style);
}

// With the bus at x 100 and its right side at 400, the child slides until it is between 148 and
// 352, then stops sideways. It gets in once its y is more than 48 pixels above the bus's bottom,
// which a hop can bring about.
void cutscene_baby::board(world& w, boardable& vehicle) {
  const box body = vehicle.bounds();
  const double rear = vehicle.x + bus_margin;
  const double front = body.right - bus_margin;
  hspeed = 0;
  if (x < rear) hspeed = slide_speed;
  if (x > front) hspeed = -slide_speed;
  if (x <= rear || x >= front || y >= body.bottom - bus_margin) return;
  // take_aboard is promised a child who has already been removed.
  w.remove(*this);
  vehicle.take_aboard(w);
}

// This runs on each frame that finds ground, not just the first, so bounce_ and
// exclamation_created_ keep the crouch and the gape from starting over.
void cutscene_baby::land(world& w) {
  vspeed = 0;
  if (delay_bounce) return;
  if (surprised) {
    gape(w);
  } else if (!bounce_) {
    crouch(w);
  }
  // These follow the crouch and the gape because both zero hspeed. If both flags are set, left
  // wins.
  if (go_right) hspeed = slide_speed;
  if (go_left) hspeed = -slide_speed;
}

void cutscene_baby::gape(world& w) {
  hspeed = 0;
  if (std::exchange(exclamation_created_, true)) return;
  show("_right");
  show_sign(w, {x + width() / 2, y - sign_height});
  play_sound(w, "snd_baby_voice_a"_sound);
  timers.set(sign_timer, sign_frames);
}

void cutscene_baby::crouch(world& w) {
  const rect view = globals(w).screen();
  // Children outside the view, and those hopping to and fro, land without a sound.
  if (!back_and_forth && x > view.x && x < view.right()) play_sound(w, "snd_bounce"_sound);
  bounce_ = true;
  hspeed = 0;
  show(left ? "_left_crouch" : "_right_crouch");
  timers.set(hop_timer, crouch_frames);
}

void cutscene_baby::hop(const world& w) {
  // The surprise may come during a crouch, when the hop timer is already running.
  if (surprised) return;
  // The speed is asked for before the sprite is shown, as next_hop_speed may turn the child round.
  hspeed = units(next_hop_speed(w));
  vspeed = units(high_jump ? -40 : -30);
  show(left ? "_left_jump" : "_right_jump");
  timers.set(airborne_timer, take_off_frames);
}

// The two named rooms decide first, so there the child does not turn. Elsewhere, to and fro, left
// flips before it is used: a child facing right makes its next hop at -10.
double cutscene_baby::next_hop_speed(const world& w) {
  if (w.room().name == "CutsceneCastle") return 40;
  if (w.room().name == "CutsceneSewer") return 60;
  if (!back_and_forth) return go_left ? -50 : 30;
  left = !left;
  return left ? -10 : 10;
}

void cutscene_baby::return_from_right(world& w) {
  auto& returning =
      w.create<cutscene_baby>(point{globals(w).screen().right(), 0} + return_point, depth);
  // Only the colour is carried over; the balloon, helmet, bus and other flags start fresh. It is
  // set before show, which builds the sprite's name from it.
  returning.colour = colour;
  returning.go_left = returning.left = true;
  returning.show("_left_jump");
  returning.hspeed = -slide_speed;
  w.remove(*this);
}

QUORBEL_OBJECT(boardable);
QUORBEL_OBJECT(cutscene_baby);

}  // namespace quorbel
