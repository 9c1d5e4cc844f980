/*
 * Runs a fight against a worm: a head that is the boss and a row of rings that it creates. Each
 * part has two unseen carriers, one for the bobbing path and one for the turn across, and at the
 * end of the frame reads its y from the first and its x from the second. Barrels hurt it wherever
 * they hit, as the rings pass contacts on to the head, which takes the hit, picks the side for the
 * next barrel and alters the pace. On the last hit every part leaves remains that burst into
 * lumps, ring after ring.
 */
#include "bosses/boss14.h"

#include <array>

#include "bosses/boss14_arena.h"
#include "frame/achievements.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "mechanics/crate_surroundings.h"
#include "mechanics/crates.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 14,
    .health = 5,
    .hard_health = 5,
    .talk =
        "Sorry to wake you. Has a little one come by? Bucket, spade, no shoes, far too much "
        "energy?|WHAT? Who's swimming? Nobody swims on my beach unless Lugsworth the lifeguard "
        "says so! Is it August?|It's the ninth of March. The sea is four degrees. Nobody is "
        "swimming.|March?! I only shut my eyes for a moment after lunch. You must wait half an "
        "hour after eating before you go in, you know.|I haven't eaten. I had a cold cup of tea "
        "at six and the crusts off somebody's toast.|Then no running on the sand! Everything on "
        "this beach is done at a gentle, lifeguard-approved wiggle.|I can't wiggle. My child has "
        "gone off down the beach with my car keys and a crab called Gary.|A crab?! That's a Code "
        "Pinch! I shall blow my whistle! ...Hold on. Where's my whistle?|Round your neck? ...Have "
        "you got a neck?|I'm ALL neck, thank you. Right: beach closed! Nobody passes until that "
        "whistle turns up!|Funny. You were whistling every time you snored.",
    .talks_to_possum = false,
};

// Also serves as the sleeping state: wake() and snore_on() compare the current sprite with it.
constexpr sprite_id sleeping_look = "spr_boss14_sleep"_sprite;
constexpr two_ways head_looks{"spr_boss14_left"_sprite, "spr_boss14_right"_sprite};
constexpr two_ways hurt_head_looks{"spr_boss14_hurt_left"_sprite, "spr_boss14_hurt_right"_sprite};

// Down the body the rings go 2, 3, 1, 2, 3, 1; any more than six are plain.
constexpr std::array ring_looks{"spr_boss14_body2"_sprite, "spr_boss14_body3"_sprite,
                                "spr_boss14_body1"_sprite};
// Same order as ring_looks, since one index from ring() serves both; scatter_worm_gibs() also
// pairs the first two with lump_looks.
constexpr std::array hurt_ring_looks{"spr_boss14_body2_hurt"_sprite, "spr_boss14_body3_hurt"_sprite,
                                     "spr_boss14_body1_hurt"_sprite};
constexpr sprite_id plain_ring = "spr_boss14_body1"_sprite;
constexpr sprite_id plain_hurt_ring = "spr_boss14_body1_hurt"_sprite;
constexpr std::array lump_looks{"spr_boss14_gibs2"_sprite, "spr_boss14_gibs3"_sprite};

constexpr sound_id screech = "snd_boss14_screech"_sound;

}  // namespace

void boss14_tweener::describe(kind<boss14_tweener>& k) { k.area(1, 1); }
QUORBEL_OBJECT(boss14_tweener);

// --- Every part ---

double worm_part::turn_shift() const {
  // The shift mirrors the train about middle_part. A part one place before the middle moves two
  // spacings across, onto the spot of the part one place after it; the middle part moves 0. Parts
  // past last_turning_part stay where they are.
  if (number > last_turning_part) return 0;
  const double across = (middle_part - number) * 2 * spacing;
  return left ? across : -across;
}

void worm_part::make_carriers(world& w, const instance& self) {
  // Two carriers, because the path and the turn are separate movements that run at the same time;
  // on one object both would be moving the same position.
  tweener_ = &w.create<boss14_tweener>(self.position(), self.depth);
  xtweener_ = &w.create<boss14_tweener>(self.position(), self.depth);
}

void worm_part::drop_carriers(world& w) const {
  w.remove(tweener_);
  w.remove(xtweener_);
}

void worm_part::set_off(instance& self, timer_id turn_timer) {
  // Adds to the delay rather than setting it, so each call makes it longer; a killed ring also
  // hands this value to its remains. The turn timer leaves the delay out, so parts set off
  // together with the same turn_delay turn together while their bobbing stays staggered.
  delay += start_lag;
  set_off_after_delay(self);
  self.timers.set(turn_timer, seconds(turn_delay));
}

// The turn rides on top of the path: the part goes on bobbing on its other carrier.
void worm_part::turn(world& w, instance& self, timer_id turn_timer) {
  if (boss14_tweener* across = w.get(xtweener_)) {
    w.tweens.move_by(*across, {turn_shift(), 0}, turn_frames, curve::quad_in_out);
  }
  // Only now, since turn_shift() needs the facing from before the turn.
  left = !left;
  self.timers.set(turn_timer, seconds(turn_delay));
}

void worm_part::follow_carriers(const world& w, instance& self) {
  // x is not taken from the path's carrier, so a sideways move in the path would not show.
  if (const boss14_tweener* up_down = w.get(tweener_)) self.y = up_down->y;
  if (const boss14_tweener* across = w.get(xtweener_)) self.x = across->x;
  tracker.follow(self.position());
  tracker_x_speed = tracker.speed().x;
}

instance& worm_part::path_carrier(world& w, instance& self) {
  boss14_tweener* up_down = w.get(tweener_);
  return up_down != nullptr ? *up_down : self;
}

// --- The head ---

boss14::boss14() {
  path_string = path::parse("U6|D6", 2);
  move_speed = 0.44;
  ease = true;
  number_path_timers_from(path_timers);
}

void boss14::describe(kind<boss14>& k) {
  k.sprite(sleeping_look).sits(anchor::corner);
  k.parsed_setting("path_string", &boss14::path_string,
                   [](const literal& value) { return path::parse(value.text, 2); });
  k.setting("move_speed", &boss14::move_speed, 0, 10);
  k.setting("delay", &boss14::delay, 0, 60);
  k.setting("ease", &boss14::ease);
  k.setting("left", &boss14::left);
  k.setting("length", &boss14::length, 0, 16);
  k.contact(&boss14::touch_barrel);
}

const boss_values& boss14::values() const { return own_values; }

// The body is made before the head's carriers, ring by ring to the right of it, each with the
// head's path and pace; a ring's own pace never counts.
void boss14::create(world& w) {
  boss::create(w);
  // Scaled before the rings are made, because they copy it. With a length of 2 the rings get
  // numbers 2 and 3, and delays of one and two times start_lag.
  move_speed *= hard_factor(w, hard_speed_factor);
  face_left = left;
  for (int i = 1; i <= length; ++i) {
    w.create<boss14_body>({x + spacing * i, y}, depth, [&](boss14_body& ring) {
      ring.number = i + 1;
      ring.path_string = path_string;
      ring.move_speed = move_speed;
      ring.delay = start_lag * i;
      ring.turn_delay = turn_delay;
    });
  }
  make_carriers(w, *this);
  timers.set(snore_timer, snore_frames);
}

void boss14::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case snore_timer:
      snore_on(w);
      timers.set(snore_timer, snore_frames);
      break;
    case turn_timer:
      turn(w, *this, turn_timer);
      face_left = left;
      // A turn can fall while he is still hurt, so the look is chosen by hurt as well as by the
      // new facing.
      play(hurt ? hurt_head_looks(left) : head_looks(left));
      break;
    case entry_timer:
      boss::on_timer(w, timer);
      wake();
      break;
    // Offered to both, as either may own the timer.
    default: on_path_timer(w, *this, timer); boss::on_timer(w, timer);
  }
}

void boss14::end_step(world& w) { follow_carriers(w, *this); }

void boss14::on_removed(world& w) { drop_carriers(w); }

void boss14::wake() {
  // Called at the entry and again at the start of the fight; the check keeps the second call from
  // replacing a later look.
  if (sprite == sleeping_look) play(facing_look());
}

sprite_id boss14::facing_look() const { return head_looks(left); }

// A Z drifts up from him every 42 frames while he sleeps, and every second one he snores.
void boss14::snore_on(world& w) {
  snore = !snore;
  if (sprite != sleeping_look) return;
  w.create<snooze_z>({x + width() / 2 - snore_inset, y}, snore_depth);
  if (snore) play_sound_if_on_screen(w, *this, "snd_snore"_sound);
}

void boss14::begin_fight(world& w) {
  wake();
  set_off(*this, turn_timer);
  for (boss14_body& ring : w.all<boss14_body>()) ring.set_off();
}

void boss14::touch_barrel(world& w, big_crate& barrel) { hurt_boss14(w, barrel); }

void boss14::hurt_boss14(world& w, big_crate& barrel) {
  // One barrel can touch the head and several rings in the same frame. The first contact removes
  // it, and this check keeps the others from counting it again.
  if (barrel.removed() || dead) return;
  w.remove(barrel);
  if (hurt) {
    keep_barrels_coming(w, barrel);
    return;
  }
  const bool last = take_hit(w);
  for (boss14_body& ring : w.all<boss14_body>()) ring.flash();
  if (last) {
    come_apart(w);
    return;
  }
  reel_and_speed_up(w);
}

// Without this the barrel that met him while he smarted would be the last of the fight.
void boss14::keep_barrels_coming(world& w, const big_crate& spent) {
  if (!barrel_in_play(w, &spent)) call_next_barrel(w);
}

void boss14::call_next_barrel(world& w) {
  if (dead) return;
  // Flipped first, so successive calls go to hatches on alternate sides.
  crate_left = !crate_left;
  for (boss14_crate_generator& hatch : w.all<boss14_crate_generator>()) {
    if (hatch.left == crate_left) hatch.drop_in(barrel_lag);
  }
}

void boss14::reel_and_speed_up(world& w) {
  shake_camera(w, hurt_shake);
  // Head and rings lose the same amount, so the paces that create() made equal stay equal.
  move_speed -= speed_up;
  for (boss14_body& ring : w.all<boss14_body>()) {
    ring.move_speed -= speed_up;
    ring.show_hurt(true);
  }
  call_next_barrel(w);
  play(hurt_look());
  play_sound(w, "snd_big_thud"_sound);
  play_sound(w, screech);
  thud_rumble(w);
  timers.set(recover_timer, hurt_frames);
}

void boss14::recover(world& w) {
  hurt = false;
  play(facing_look());
  for (boss14_body& ring : w.all<boss14_body>()) ring.show_hurt(false);
}

sprite_id boss14::hurt_look() const { return hurt_head_looks(left); }
sound_id boss14::scream() const { return screech; }

// Head first, then ring after ring, each going off a tenth of a second after the one before.
void boss14::come_apart(world& w) {
  die(w);
  for (boss14_body& ring : w.all<boss14_body>()) ring.kill_boss14_segment(w);
  // Read before the head turns into its remains, so that they start with his last facing.
  const sprite_id last_look = hurt_look();
  boss14_dead& remains = turn_into_remains<boss14_dead>(w);
  remains.sprite = last_look;
}

QUORBEL_OBJECT(boss14);

// --- A ring of the body ---

void boss14_body::describe(kind<boss14_body>& k) {
  k.sprite(plain_ring).sits(anchor::corner);
  k.contact(&boss14_body::touch_barrel);
}

void boss14_body::create(world& w) {
  const int kind = ring();
  normal_look_ = kind < 0 ? plain_ring : ring_looks.at(kind);
  sprite = normal_look_;
  make_carriers(w, *this);
}

int boss14_body::ring() const {
  // The first ring behind the head is number 2: 2, 3 and 4 give 0, 1 and 2, and 5 gives 0 again.
  // Parts that do not turn give -1, which create() and hurt_look() take as plain.
  return number <= last_turning_part ? (number - 2) % static_cast<int>(ring_looks.size()) : -1;
}

void boss14_body::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case turn_timer: turn(w, *this, turn_timer); break;
    case flash_timer: flash_white = false; break;
    default: on_path_timer(w, *this, timer);
  }
}

void boss14_body::end_step(world& w) { follow_carriers(w, *this); }

void boss14_body::on_removed(world& w) { drop_carriers(w); }

// Drawn twice, the second time white while it flashes.
void boss14_body::draw(const world& /*w*/, canvas& c) const {
  c.sprite(sprite, frame, position(), own_look());
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

void boss14_body::flash() {
  flash_white = true;
  timers.set(flash_timer, flash_frames);
}

void boss14_body::show_hurt(bool hurting) { play(hurting ? hurt_look() : normal_look_); }

sprite_id boss14_body::hurt_look() const {
  const int kind = ring();
  return kind < 0 ? plain_hurt_ring : hurt_ring_looks.at(kind);
}

void boss14_body::touch_barrel(world& w, big_crate& barrel) {
  // With no head in the room the barrel is left as it is.
  if (boss14* head = w.first<boss14>()) head->hurt_boss14(w, barrel);
}

void boss14_body::kill_boss14_segment(world& w) {
  // The hurt look is used even if the ring is not showing it, because scatter_worm_gibs() picks
  // the lumps by comparing against the hurt looks.
  const sprite_id last_look = hurt_look();
  w.create<boss14_body_dead>(position(), depth, [&](boss14_body_dead& remains) {
    remains.sprite = last_look;
    remains.delay = delay;
  });
  w.remove(*this);
}

QUORBEL_OBJECT(boss14_body);

// --- What is left of him ---

void scatter_worm_gibs(world& w, const instance& remains) {
  for (int i = 0; i < boss14_dead::gib_count; ++i) {
    const point at{remains.x + w.whimsy.between(0, boss14_dead::gib_spread),
                   remains.y + w.whimsy.between(0, boss14_dead::gib_drop)};
    boss14_gibs& lump = w.create<boss14_gibs>(at, remains.depth);
    // Remains that match neither, such as the head's and the plain rings', keep the sprite that
    // describe() gives the lump.
    if (remains.sprite == hurt_ring_looks[0]) lump.sprite = lump_looks[0];
    if (remains.sprite == hurt_ring_looks[1]) lump.sprite = lump_looks[1];
  }
}

void boss14_dead::describe(kind<boss14_dead>& k) { k.sprite(hurt_head_looks.left); }

void boss14_dead::create(world& w) {
  bursting_remains::create(w);
  // Unlocked as soon as the remains appear, before they burst.
  unlock_trophy(w, trophy::boss14);
}

void boss14_dead::scatter(world& w) { scatter_worm_gibs(w, *this); }

QUORBEL_OBJECT(boss14_dead);

void boss14_body_dead::describe(kind<boss14_body_dead>& k) { k.sprite(plain_hurt_ring); }

// A ring with a delay of 0.3 bursts after 1.3 seconds, so growing delays down the body make the
// rings go off in turn.
double boss14_body_dead::burst_frames() const { return seconds(1 + delay); }

void boss14_body_dead::scatter(world& w) { scatter_worm_gibs(w, *this); }

QUORBEL_OBJECT(boss14_body_dead);

void boss14_gibs::describe(kind<boss14_gibs>& k) {
  k.sprite("spr_boss14_gibs"_sprite).contact(&boss14_gibs::touch_liquid);
}

void boss14_gibs::touch_liquid(world& w, still_liquids& /*liquid*/) { splash(w); }

QUORBEL_OBJECT(boss14_gibs);

}  // namespace quorbel
