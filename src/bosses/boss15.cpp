/*
 * Runs the fight with a walking submarine that is hurt only by explosions, and so by its own
 * torpedoes when they are led back to it. Its timers keep ringing and decide at each ring whether
 * to shoot, send up a heart, smoke or turn to the hero. A torpedo flies straight until armed, then
 * homes; a touch or the ground lights its fuse, and the explosion is what reaches boss15::blasted.
 * A hit makes the submarine hop, and the landing after its last hit swaps it for a wreck, which
 * blasts several times before it bursts. Mines share the torpedo's fuse but follow a path.
 */
#include "bosses/boss15.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/boss_markers.h"
#include "frame/achievements.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "mechanics/balloon.h"
#include "mechanics/crate_surroundings.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

// The walk_speed here fits the normal health of 6. fight() works it out again every frame, so a
// hard fight at 8 health opens two units slower and reaches this pace two hits later.
constexpr boss_values own_values{
    .number = 15,
    .health = 6,
    .hard_health = 8,
    .walk_speed = boss15::top_speed - 6,
    .talk =
        "Hello? Sorry to knock. Has a small child come by? About so high, in a cardboard "
        "rocket, singing about snow?|Ahoy! Captain Ripple, of the walking submarine Big "
        "Splash. Your little one went past an hour ago. Waved at me.|A submarine? On the moon? "
        "There's no "
        "water for a quarter of a million miles.|The brochure said the Sea of Tranquillity. "
        "I packed for a sea. It has been a very dry week.|I'm sorry. I am. But it's the "
        "twenty-third of December, and I've been chasing him since New Year's Day.|I know. "
        "The others told me. I am the last one, and I have a list.|A list? Like Father "
        "Christmas?|Like a complaints department. The Great Grumblebun wants his hat back. "
        "Mr Crinkle has gone off chips.|Off chips? He is chips.|That is why it is so sad. "
        "Maureen still writes. And Wing Commander Yolk says he has gone soft in the middle.|"
        "Every one of them started it. All I ever wanted was to get home in time for bath "
        "night.|Then here is the last. My torpedoes follow whoever they see, round and round, "
        "like a toddler.|Then I'll do what I do with a toddler. I'll walk them straight back "
        "to you.|Nobody has ever thought of that. Fourteen of them, and nobody once thought "
        "of that.|Can we be quick? I've still got every single present to wrap.|Don't "
        "worry. Wrapping things up is what the last one is for. Dive! Dive! Dive!",
    .talks_to_possum = false,
    .waits_for_landing = true,
};

constexpr two_ways walking_looks{"spr_boss15_left"_sprite, "spr_boss15_right"_sprite};
constexpr two_ways aiming_looks{"spr_boss15_idle_left"_sprite, "spr_boss15_idle_right"_sprite};
constexpr two_ways shooting_looks{"spr_boss15_left_shoot"_sprite, "spr_boss15_right_shoot"_sprite};
constexpr two_ways shooting_masks{"spr_boss15_left_shoot_mask"_sprite,
                                  "spr_boss15_right_shoot_mask"_sprite};
constexpr two_ways hurt_looks{"spr_boss15_hurt_left"_sprite, "spr_boss15_hurt_right"_sprite};
constexpr sprite_id plain_mask = "spr_boss15_mask"_sprite;

// Toward the left, the turn that leaves it facing left; and the other way.
constexpr two_ways turning_looks{"spr_boss15_right_turn_left"_sprite,
                                 "spr_boss15_left_turn_right"_sprite};

// It never falls into a hole, so its falling looks are only for the frame's table.
constexpr walker_looks own_looks{
    .walking = walking_looks,
    .turning = turning_looks.left,
    .falling = {"spr_boss1_left_fall"_sprite, "spr_boss1_right_fall"_sprite},
    .falling_deeper = {"spr_boss1_left_fall2"_sprite, "spr_boss1_right_fall2"_sprite},
};

// create() seeds the stream with this each time, so hearts, bubbles and turns draw from the same
// sequence in every fight. Smoke and debris draw from w.whimsy and leave that sequence alone.
constexpr std::uint64_t choices_seed = 0x5ea5ce11a7ULL;

// Where its torpedo tube opens, from its left edge and from its middle down, for either facing.
constexpr double tube_from_left = 64;
// Measured in from the right edge. At x 100 and 200 wide, it fires from 164 facing left and from
// 220 facing right.
constexpr double tube_from_right = 80;
constexpr double tube_below_middle = 22;

// Hearts and bubbles come up behind it, low down.
constexpr double heart_half = 19;
// Added to x when it faces left and taken away when it faces right.
constexpr double heart_behind = 80;
constexpr double heart_below_middle = 42;
constexpr int slowest_heart = 10;  // units
constexpr int fastest_heart = 20;

constexpr int smoke_puffs = 6;
constexpr int smoke_reach = 32;
constexpr int least_rise = 16;
constexpr int most_rise = 32;
constexpr double smoke_frames = 18;

constexpr sprite_id steam = "spr_puff_smoke2"_sprite;

// Smoke from somewhere within `reach` of the middle of `thing`, rising a little.
void smoke_puff(world& w, const instance& thing, int reach) {
  // Half a puff is taken off because a puff is placed by its corner, not its middle.
  const point middle{thing.x - puff::half_size + thing.width() / 2,
                     thing.y - puff::half_size + thing.height() / 2};
  const point from = middle + point{double(w.whimsy.between(-reach, reach)),
                                    double(w.whimsy.between(-reach, reach))};
  const double rise = w.whimsy.between(least_rise, most_rise);
  send_puff(w, from, {0, -rise},
            {.sprite = steam, .depth = thing.depth - 1, .frames = smoke_frames});
}

// The shortest turn from one heading to another, in degrees, with its sign.
double turn_between(double from, double to) { return std::remainder(to - from, 360.0); }

}  // namespace

void boss15::describe(kind<boss15>& k) {
  k.sprite("spr_boss15"_sprite);
  k.contact(&boss15::blasted);
}

void boss15::create(world& w) {
  walking_boss::create(w);
  choices_ = random_stream(choices_seed);
  mask_ = w.create<boss15_mask>(position(), depth - 2);
  // These four timers run from its creation and rearm themselves in on_timer whether or not
  // anything came of the ring. The conditions are tested at each ring, so a quiet spell never
  // stops them.
  timers.set(shot_timer, first_shot_frames);
  timers.set(heart_timer, first_heart_frames);
  timers.set(smoke_timer, first_smoke_frames);
  timers.set(face_timer, first_face_frames);
}

// The markers may be placed after it.
void boss15::room_started(world& w) {
  const auto* bound_left = w.first<boss_boundary_left>();
  const auto* bound_right = w.first<boss_boundary_right>();
  left_shoot_boundary = bound_left != nullptr ? bound_left->x : 0;
  // x is its left edge, so its own width comes off the right bound: with a marker at 1000 and a
  // width of 200, the bound is 800. Without markers the room's edges serve.
  right_shoot_boundary = (bound_right != nullptr ? bound_right->x : w.room().width) - width();
}

void boss15::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case shot_timer:
      decide_on_a_shot();
      // Set after the decision and even when no shot came of it, so that the next chance always
      // follows.
      timers.set(shot_timer, shot_period());
      break;
    case release_timer: release_torpedo(w); break;
    // Ends the shot begun in decide_on_a_shot. Until this rings it stands still and refuses
    // another.
    case reload_timer: shooting = false; break;
    case heart_timer:
      if (go && !hurt && !dead) release_heart(w);
      timers.set(heart_timer, heart_frames);
      break;
    case smoke_timer:
      if (boss_health < smoking_at) smoke(w);
      timers.set(smoke_timer, smoke_frames);
      break;
    case face_timer:
      // Until it has lost enough health to smoke, it never turns to the hero of its own accord.
      if (boss_health < smoking_at) face_the_hero(w);
      timers.set(face_timer, face_frames);
      break;
    case invincible_timer: invincible = false; break;
    default: walking_boss::on_timer(w, timer);
  }
}

const boss_values& boss15::values() const { return own_values; }
const walker_looks& boss15::looks() const { return own_looks; }

// Every frame its pace follows its health, in hard mode too: a hard fight starts slower.
void boss15::fight(world& w) {
  // Set before the base step, so that the step walks at this frame's pace.
  walk_speed = units(top_speed - boss_health);
  walking_boss::fight(w);
  // The base step may have removed it, and then its looks and speed are left alone.
  if (removed()) return;
  stride_after(turning_looks);
  stride_after(shooting_looks);
  // Comes last, to override any sideways speed the base step gave. vspeed is untouched, so a hurt
  // hop still rises and falls.
  if (turning_looks.has(sprite) || shooting || hurt || dead) hspeed = 0;
}

void boss15::turned(world& /*w*/) { swing_round(turning_looks); }

void boss15::turn_about() {
  // The facing changes first, because the turning looks are chosen by the side it ends up facing.
  face_left = !face_left;
  swing_round(turning_looks);
}

// The mask is an instance of its own, so it is moved here, after the frame's movement, or it would
// trail behind. It wears a shooting mask only while the submarine wears a shooting look.
void boss15::end_step(world& w) {
  boss15_mask* companion = w.get(mask_);
  if (companion == nullptr) return;
  companion->place(position());
  companion->sprite = shooting_looks.has(sprite) ? shooting_masks(face_left) : plain_mask;
}

// Only from between its bounds, and only from its stride: a decision that finds it busy is lost,
// and the next comes round at the pace of its health.
void boss15::decide_on_a_shot() {
  // Standing exactly on a bound counts as outside.
  if (x <= left_shoot_boundary || x >= right_shoot_boundary) return;
  if (shooting || hurt || !walking()) return;
  // Raised at the start of the aim, not at the launch: it holds the submarine still and turns away
  // further decisions through aim_frames and then reload_frames.
  shooting = true;
  play(aiming_looks(face_left));
  timers.set(release_timer, aim_frames);
}

// A shot that it was aiming when a blast caught it still goes; only its look waits for the landing.
void boss15::release_torpedo(world& w) {
  // Set before the check for death, so that shooting is cleared whether or not a torpedo leaves.
  timers.set(reload_timer, reload_frames);
  if (dead) return;
  play_sound(w, "snd_cannon"_sound);
  if (!hurt) play(shooting_looks(face_left));
  const double from = face_left ? x + tube_from_left : x + width() - tube_from_right;
  const point tube{from, y + height() / 2 + tube_below_middle};
  w.create<boss15_torpedo>(tube, depth - 1).launch(face_left ? 180 : 0, torpedo_speed);
}

void boss15::release_heart(world& w) {
  const double behind = face_left ? heart_behind : -heart_behind;
  const point at{x + width() / 2 - heart_half + behind, y + height() / 2 + heart_below_middle};
  // Negative is upward. The speed is drawn before the choice between bubble and heart, and
  // swapping the two draws would change the whole sequence that follows.
  const double rise = -units(choices_.between(slowest_heart, fastest_heart));
  // One time in bubble_chances it is a bubble, otherwise a heart.
  if (choices_.between(1, bubble_chances) == 1) {
    w.create<rising_bubble>(at, depth - 1).vspeed = rise;
  } else {
    w.create<boss8_heart>(at, depth - 1).vspeed = rise;
  }
}

void boss15::smoke(world& w) {
  for (int i = 0; i < smoke_puffs; ++i) smoke_puff(w, *this, smoke_reach);
}

// In the middle of a hop or a turn it keeps to what it is doing.
void boss15::face_the_hero(world& w) {
  if (!go || hurt || dead || turning_looks.has(sprite)) return;
  // One chance in face_chances at each ring. The draw comes after the checks above, so a ring that
  // finds it busy uses up nothing from the stream.
  if (choices_.between(1, face_chances) != 1) return;
  const hero_body* him = hero(w);
  if (him == nullptr) return;
  // Left edges are compared, and when they are level it stays as it is.
  if ((face_left && him->x > x) || (!face_left && him->x < x)) turn_about();
}

// Any blast will do, its own torpedoes' or another's.
void boss15::blasted(world& w, explosion& /*blast*/) {
  if (!go || hurt || invincible || dead) return;
  // One explosion can overlap it for many frames. This makes it count once, until invincible_timer
  // rings.
  invincible = true;
  timers.set(invincible_timer, invincible_frames);
  play(hurt_looks(face_left));
  if (take_hit(w, /*rumbles=*/false)) {
    die(w);
    gravity_speed = units(dead_fall_cap);
  }
  // It hops on the last hit too. That matters, because hurt_landing is where a dead submarine
  // becomes its wreck.
  vspeed = -units(hop);
}

void boss15::hurt_landing(world& w) {
  if (!dead) return;
  // The wreck keeps the facing it died with. The mask has to be removed by hand, since nothing
  // would move it once the submarine is gone.
  w.create<boss15_dead>(position(), layers::instances,
                        [&](boss15_dead& wreck) { wreck.sprite = hurt_looks(face_left); });
  if (boss15_mask* companion = w.get(mask_)) w.remove(*companion);
  w.remove(*this);
}

QUORBEL_OBJECT(boss15);

// It has no behaviour of its own: boss15 creates it, places it, dresses it and removes it.
void boss15_mask::describe(kind<boss15_mask>& k) { k.sprite(plain_mask); }

QUORBEL_OBJECT(boss15_mask);

void boss15_projectile::burst_projectile() {
  // Several things may touch it while the fuse burns. Only the first counts, or each would start
  // the fuse again and put off the explosion.
  if (dead) return;
  dead = true;
  flash_white = true;
  halt();
  timers.set(fuse_timer, fuse_frames);
}

void boss15_projectile::on_timer(world& w, timer_id timer) {
  if (timer == fuse_timer) go_off(w);
}

void boss15_projectile::go_off(world& w) {
  play_sound(w, "snd_explode"_sound);
  shake_camera(w, blast_shake);
  rumble_from(w, *this, sided_rumble::explode);
  // The explosion is made where the projectile stands, so removal comes last.
  explode_at(w, *this);
  w.remove(*this);
}

void boss15_projectile::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

QUORBEL_OBJECT(boss15_projectile);

void boss15_torpedo::describe(kind<boss15_torpedo>& k) {
  k.sprite("spr_boss15_torpedo_bare"_sprite);
  k.contact(&boss15_torpedo::touch_hero).contact(&boss15_torpedo::touch_boss);
}

void boss15_torpedo::create(world& /*w*/) {
  timers.set(trail_timer, trail_frames);
  timers.set(dress_timer, dress_frames);
  // Until this rings it neither homes nor bursts on the submarine.
  timers.set(arm_timer, arm_frames);
}

void boss15_torpedo::launch(double degrees, double speed) {
  heading = degrees;
  // The sprite is drawn unturned for a heading of 90, so a launch to the left at 180 turns it by
  // 90 and one to the right at 0 by -90.
  angle = heading - 90;
  set_motion(speed, heading);
}

void boss15_torpedo::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case trail_timer:
      // Half a puff is taken off each way to centre the trail on the torpedo's own position.
      send_puff(w, position() - point{puff::half_size, puff::half_size}, {},
                {.sprite = "spr_puff_small_slow"_sprite, .depth = depth + 1});
      timers.set(trail_timer, trail_frames);
      break;
    case dress_timer: sprite = "spr_boss15_torpedo"_sprite; break;
    case arm_timer: chase = can_hit_boss = true; break;
    // The fuse is handled by the base, so without this a burst torpedo would never go off.
    default: boss15_projectile::on_timer(w, timer);
  }
}

void boss15_torpedo::step(world& w) {
  if (dead) {
    halt();
    return;
  }
  // Homing goes first, so that the ground is tested along the speed it will really move with.
  if (chase) home_in(w);
  if (meets_ground(w)) burst_projectile();
}

// A degree and a half a frame at most, by the shorter way round.
void boss15_torpedo::home_in(const world& w) {
  const hero_body* him = w.first<hero_body>();
  // With no hero, or right on top of him, there is no direction to turn to, so it keeps its
  // heading and flies on.
  if (him != nullptr && him->position() != position()) {
    const double wanted = turn_between(heading, direction_of(him->position() - position()));
    // At heading 10 with the hero at 350, the wanted turn is -20, cut to -1.5, giving 8.5. The
    // heading is never wrapped into 0 to 360; turn_between copes with that.
    heading += std::clamp(wanted, -most_turn, most_turn);
  }
  launch(heading, homing_speed);
}

// The ground under it as it comes down, and the ground ahead at its top and its bottom. A ceiling
// that it rises into stops it too: it never sails through rock.
bool boss15_torpedo::meets_ground(const world& w) const {
  const box next = bounds(hspeed, vspeed);
  if (vspeed > 0 &&
      (w.solid_at(next.left, next.bottom + 1) || w.solid_at(next.right, next.bottom + 1))) {
    return true;
  }
  if (vspeed < 0 && (w.solid_at(next.left, next.top - 1) || w.solid_at(next.right, next.top - 1))) {
    return true;
  }
  const box edges = bounds();
  // The front is the leading edge moved on by one step: a right edge at 300 with a speed of 6 is
  // tested at 306.
  const double front = (hspeed > 0 ? edges.right : edges.left) + hspeed;
  return w.solid_at(front, edges.top) || w.solid_at(front, edges.bottom);
}

void boss15_torpedo::touch_hero(world& /*w*/, hurtboxes& /*hero*/) { burst_projectile(); }

// Before it is armed it passes through.
void boss15_torpedo::touch_boss(world& /*w*/, boss15& /*submarine*/) {
  // It is launched from within the submarine's own outline, so without this it could burst in the
  // tube.
  if (can_hit_boss) burst_projectile();
}

QUORBEL_OBJECT(boss15_torpedo);

void boss15_mine::describe(kind<boss15_mine>& k) {
  k.sprite("spr_boss15_mine"_sprite).sits(anchor::corner);
  path_settings(k);
  k.contact(&boss15_mine::touch_hero);
}

void boss15_mine::on_timer(world& w, timer_id timer) {
  // The fuse is taken here, and all other timers belong to the path.
  if (timer == fuse_timer) return go_off(w);
  travelling::on_timer(w, timer);
}

path_style boss15_mine::travel_style(const world& /*w*/) const { return {.hard_factor = 1}; }

// A wall in its next step, or rock at its top corners as it moves: it pops.
void boss15_mine::step(world& w) {
  if (dead) {
    // Path timers still reach travelling while the fuse burns, so it is halted again every frame.
    halt();
    return;
  }
  const box edges = bounds();
  // Both tests look ahead by vspeed alone.
  const bool wall_ahead = w.overlaps<walls>(*this, 0, vspeed);
  const bool rock_above =
      w.solid_at(edges.left, edges.top + vspeed) || w.solid_at(edges.right, edges.top + vspeed);
  if (!wall_ahead && !rock_above) return;
  play_sound_if_on_screen(w, *this, "snd_balloon_pop"_sound);
  burst_projectile();
}

void boss15_mine::touch_hero(world& /*w*/, hurtboxes& /*hero*/) { burst_projectile(); }

QUORBEL_OBJECT(boss15_mine);

void boss15_dead::describe(kind<boss15_dead>& k) { k.sprite(hurt_looks.left); }

void boss15_dead::create(world& w) {
  bursting_remains::create(w);
  // Torpedoes still in flight go with their owner, so none can strike the hero after he has won.
  w.remove_all<boss15_torpedo>();
  unlock_trophy(w, trophy::boss15);
  timers.set(blast_timer, first_blast_frames);
}

void boss15_dead::on_timer(world& w, timer_id timer) {
  if (timer != blast_timer) return bursting_remains::on_timer(w, timer);
  blast(w);
  // Counted down after each blast: from 3 there would be three blasts with two waits between them,
  // and then the flash.
  if (--blasts_left_ > 0) {
    timers.set(blast_timer, blast_frames);
  } else {
    flash(true);
  }
}

void boss15_dead::blast(world& w) {
  const point middle{x - puff::half_size + width() / 2, y - puff::half_size + height() / 2};
  const int reach = static_cast<int>(blast_reach);
  const point at = middle + point{double(w.whimsy.between(-reach, reach)),
                                  double(w.whimsy.between(-reach, reach))};
  // The chosen point is the middle of the blast, so half its size comes off to place its corner.
  // The puffs scatter about the wreck's middle, each at a spot of its own.
  w.create<boss15_dead_explosion>(at - point{blast_half, blast_half}, depth - 1);
  play_sound(w, "snd_explode"_sound);
  for (int i = 0; i < blast_puffs; ++i) smoke_puff(w, *this, reach);
}

void boss15_dead::scatter(world& w) {
  scatter_gibs<boss15_gibs>(w, gib_count, {x, y + gib_drop}, gib_spread, depth);
}

QUORBEL_OBJECT(boss15_dead);

void boss15_dead_explosion::describe(kind<boss15_dead_explosion>& k) {
  k.sprite("spr_boss15_dead_explosion"_sprite);
}

void boss15_dead_explosion::step(world& w) {
  // Its animation plays through once and it is gone.
  if (on_last_frame()) w.remove(*this);
}

QUORBEL_OBJECT(boss15_dead_explosion);

void boss15_gibs::describe(kind<boss15_gibs>& k) {
  k.sprite("spr_boss15_gibs1"_sprite);
  k.contact(&boss15_gibs::touch_liquid);
}

void boss15_gibs::create(world& w) {
  bouncing_gib::create(w);
  constexpr std::array plates{"spr_boss15_gibs1"_sprite, "spr_boss15_gibs2"_sprite,
                              "spr_boss15_gibs3"_sprite};
  // Both ends of the range are included, hence the -1: with three plates it draws 0, 1 or 2.
  sprite = plates[w.whimsy.between(0, static_cast<int>(plates.size()) - 1)];
}

gib_style boss15_gibs::style() const {
  return {.least_cap = 14, .most_cap = 24, .shortest = 100, .longest = 250};
}

void boss15_gibs::touch_liquid(world& w, still_liquids& /*liquid*/) { splash(w); }

QUORBEL_OBJECT(boss15_gibs);

}  // namespace quorbel
