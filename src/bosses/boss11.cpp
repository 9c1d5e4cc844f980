/*
 * Timers start his attacks and carry him between the ends of the room, while the sprite he shows
 * steps an attack from hop to throw to rest. `attack` begins the hop, and `fight` waits for its
 * last frame before `flip_banger` creates a `big_sausage`, which then rolls, stops and sinks by
 * itself. A crate's touch either ends the fight, leaving `boss11_dead` and its gibs, or begins a
 * change of ends that `settle` closes by clearing `hurt`. Throws, gates, buttons and ledges all
 * read `left`, which flips halfway through that change, so the steps before `come_in` still see
 * his old end.
 */
#include "bosses/boss11.h"

#include <array>

#include "bosses/boss11_arena.h"
#include "bosses/boss_button.h"
#include "bosses/boss_markers.h"
#include "enemies/projectile.h"
#include "frame/achievements.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "mechanics/crates.h"
#include "mechanics/platform1.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 11,
    .health = 3,
    .hard_health = 3,
    .talk =
        "Excuse me. Has a little one come by? Small, sticky, following the lanterns?|Shh! Sit "
        "down, sit down! The bog's first ever sausage supper starts in five minutes!|That's very "
        "kind, but I can't stop. I haven't sat down since Tuesday.|Nobody leaves Big Gumbo's "
        "kitchen hungry! Not the newts, not the herons, and not the tired dads!|Honestly, I'm "
        "fine. I had half a fish finger off the floor of the car.|Then you shall have my finest "
        "banger! Served hot! Served fresh! Served... ROLLING!|Wonderful. Now even my dinner is "
        "running away from me.",
    .talks_to_possum = false,
};

constexpr sprite_id idle_look = "spr_boss11_idle"_sprite;
constexpr sprite_id hurt_look_of_his = "spr_boss11_hurt"_sprite;

sprite_id jump_look(bool left) {
  return left ? "spr_boss11_jump_left"_sprite : "spr_boss11_jump_right"_sprite;
}
sprite_id shoot_look(bool left) {
  return left ? "spr_boss11_shoot_left"_sprite : "spr_boss11_shoot_right"_sprite;
}

constexpr std::array kitchen_looks{"spr_boss11_gibs1"_sprite, "spr_boss11_gibs2"_sprite,
                                   "spr_boss11_gibs3"_sprite, "spr_boss11_gibs4"_sprite};

// The x of each end's marker; without one, the room's side.
double marker_x(const world& w, bool right_end, double room_width) {
  if (right_end) {
    const auto* marker = w.first<boss_boundary_right>();
    return marker != nullptr ? marker->x : room_width;
  }
  const auto* marker = w.first<boss_boundary_left>();
  return marker != nullptr ? marker->x : 0;
}

template <class Ledge>
void shift_ledges(world& w, double by) {
  for (Ledge& ledge : w.all<Ledge>()) {
    // The shift is relative to where each ledge stands, so shifts add up and the caller must
    // alternate their direction.
    w.tweens.move_by(ledge, {by, 0}, boss11::slide_frames, curve::quad_in_out);
  }
}

}  // namespace

void boss11::describe(kind<boss11>& k) {
  k.sprite(idle_look).sits(anchor::corner);
  k.contact(&boss11::touch_crate);
}

const boss_values& boss11::values() const { return own_values; }

void boss11::begin_fight(world& /*w*/) { timers.set(attack_timer, first_attack_frames); }

void boss11::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case attack_timer:
      // Armed again before the attempt, so the beat goes on even when `attack` turns this one
      // down.
      timers.set(attack_timer, attack_frames);
      attack(w);
      break;
    case sizzle_timer: play_sound(w, "snd_shoot_sausage"_sound); break;
    case come_in_timer: come_in(w); break;
    case settle_timer: settle(w); break;
    default: boss::on_timer(w, timer);
  }
}

// A tick that finds him busy is let go: the next comes four seconds on.
void boss11::attack(world& /*w*/) {
  // `hurt` stays set through the whole change of ends, so no hop starts in the tunnel. The look
  // test keeps a new hop from cutting off one under way.
  if (!go || hurt || dead || sprite != idle_look) return;
  play(jump_look(left));
  timers.set(sizzle_timer, sizzle_frames);
}

void boss11::fight(world& w) {
  // The sprite is the attack's whole state. The banger leaves once, because the same tick moves
  // him on to the next look, and anything that changes his look before the hop's last frame calls
  // the throw off.
  if (sprite == jump_look(left) && on_last_frame()) {
    play(shoot_look(left));
    flip_banger(w);
  } else if (sprite == shoot_look(left) && on_last_frame()) {
    play(idle_look);
  }
}

void boss11::flip_banger(world& w) {
  // With x 1000, y 500 and a width of 200, the banger starts at 1006, 544 when `left` is true and
  // at 1000 + 200 - 156 = 1044, 544 when it is false.
  const point at =
      left ? position() + banger_left : point{x + width() - banger_right, y + banger_y};
  auto& banger = w.create<big_sausage>(at, layers::front_top);
  banger.sprite = left ? "spr_boss11_sausage_left"_sprite : "spr_boss11_sausage_right"_sprite;
  banger.hspeed = toward(left, units(banger_speed));
}

// Whatever drops on him is gone at once, hit or not. Before his fight he has not even finished
// saying hello: a crate then costs him nothing.
void boss11::touch_crate(world& w, big_crate& crate) {
  // A crate that has already been taken, by him or by the mud, must not cost him a health as well.
  if (crate.removed()) return;
  w.remove(crate);
  if (!go || hurt || dead) return;
  // The last hit swaps him for his remains, so no gate slides and no change of ends is timed after
  // it.
  if (take_hit(w)) {
    die(w);
    turn_into_remains<boss11_dead>(w);
    return;
  }
  // These are the gates that `set_off_crate_drop` leaves alone while he is at this end. Hit at the
  // left end, with `left` false, he sends the gates marked false to the left; the next drop set
  // off from the right end slides them home again.
  slide_gates(w, left, !left);
  reel(w);
  // Of the 108 frames, the two slides take 24 each: he comes in at frame 84, when the slide out is
  // over, and settles at 108, when the slide in is.
  timers.set(come_in_timer, recover_frames + slide_frames);
  timers.set(settle_timer, recover_frames + 2 * slide_frames);
}

sprite_id boss11::hurt_look() const { return hurt_look_of_his; }
sound_id boss11::scream() const { return "snd_scream"_sound; }

// A second in the wallow, then he sets off down his tunnel. The whole change is timed from the
// hit, so that it takes its 108 frames however the timers fall.
void boss11::recover(world& w) { go_out(w); }

void boss11::go_out(world& w) {
  // The idle look alone does not free him to attack or to be hit again, since `hurt` holds until
  // `settle`.
  play(idle_look);
  w.tweens.move_to(*this, {marker_x(w, left, w.room().width), y}, slide_frames, curve::quad_in_out);
}

void boss11::come_in(world& w) {
  // Flipped first, because the marker and the direction below both follow from it. Coming from the
  // left end, `left` turns true, he is put at the right marker, say 1600, and slides in to 1440.
  left = !left;
  x = marker_x(w, left, w.room().width);
  w.tweens.move_to(*this, {x + toward(left, slide_in), y}, slide_frames, curve::quad_in_out);
}

// Up in his new wallow: the kitchen sloshes after him.
void boss11::settle(world& w) {
  hurt = false;
  give_buttons_back(w);
  // The ledges follow him: 32 to the right when he has come up at the right end, 32 to the left at
  // the left end. Two changes in a row put them back.
  const double shift = toward(!left, ledge_shift);
  shift_ledges<platform1_left>(w, shift);
  shift_ledges<platform1_right>(w, shift);
}

void boss11::give_buttons_back(world& w) const {
  for (boss_button& button : w.all<boss_button>()) {
    // A button's `left` runs opposite to his: at the left end, where his is false, the buttons
    // marked true come up.
    if (button.left != left) button.rise(w);
  }
}

QUORBEL_OBJECT(boss11);

void big_sausage::describe(kind<big_sausage>& k) {
  k.sprite("spr_boss11_sausage_right"_sprite).sits(anchor::corner);
}

void big_sausage::create(world& w) {
  // Dividing by 100.0 keeps the fraction: 85 gives 0.85, where whole-number division would give 0.
  // Only the look of the roll varies, not its speed.
  animation_speed = w.whimsy.between(slowest_roll, fastest_roll) / 100.0;
}

// It looks one step ahead of its leading edge, at its top and its bottom.
void big_sausage::step(world& w) {
  if (dead) return;
  const box body = bounds();
  // The sign of `hspeed` picks the leading edge. With its right edge at 500 and a speed of 8 it
  // tests 508, so it stops before it enters the wall.
  const double ahead = (hspeed > 0 ? body.right : body.left) + hspeed;
  if (w.solid_at(ahead, body.top) || w.solid_at(ahead, body.bottom)) stop(w);
}

void big_sausage::stop(world& w) {
  // Ends the look-ahead in `step`, so the thud and the sink timer happen once.
  dead = true;
  hspeed = 0;
  animation_speed = 0;
  shake_camera(w, stop_shake);
  play_sound(w, "snd_big_thud"_sound);
  rumble_from(w, *this, sided_rumble::big_thud);
  timers.set(sink_timer, sink_delay_frames);
}

void big_sausage::burst_projectile(world& w) {
  if (removed()) return;
  scatter_crumbs(w, *this);
  play_sound_if_on_screen(w, *this, "snd_splat"_sound);
  w.remove(*this);
}

void big_sausage::on_timer(world& w, timer_id timer) {
  if (timer == sink_timer) {
    w.tweens.move_to(*this, {x, w.view.bottom()}, sink_frames, curve::quad_in);
    // The sinking takes 30 of these 36 frames, so it is removed 6 frames after it has reached the
    // bottom of the view, 42 after it stopped.
    timers.set(gone_timer, gone_frames);
    return;
  }
  w.remove(*this);
}

QUORBEL_OBJECT(big_sausage);

void boss11_dead::describe(kind<boss11_dead>& k) { k.sprite("spr_boss11_dead"_sprite); }

void boss11_dead::create(world& w) {
  bursting_remains::create(w);
  unlock_trophy(w, trophy::boss11);
}

void boss11_dead::scatter(world& w) {
  scatter_gibs<boss11_gibs>(w, gib_count, {x, y + gib_drop}, gib_spread, depth);
}

QUORBEL_OBJECT(boss11_dead);

void boss11_gibs::describe(kind<boss11_gibs>& k) { k.sprite(kitchen_looks[0]); }

void boss11_gibs::create(world& w) {
  bouncing_gib::create(w);
  // Replaces the look given in `describe`. The upper bound follows the array, so a look added
  // there can be drawn too.
  sprite = kitchen_looks[w.whimsy.between(0, static_cast<int>(kitchen_looks.size()) - 1)];
}

QUORBEL_OBJECT(boss11_gibs);

}  // namespace quorbel
