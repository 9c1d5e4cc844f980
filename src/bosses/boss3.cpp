/*
 * Paces a boss along his floor, turns him about to follow the hero, and takes him from each hit to
 * recovery or to his remains. Looks round and walls both lead to an about face, and its timer sets
 * him walking again. A hit stops him and raises his speed for the next time he walks; the last one
 * replaces him with a carton, which places its own back and a spring and later gives up the key.
 */
#include "bosses/boss3.h"

#include <array>

#include "bosses/boss_effects.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "hazards/bursting_hazards.h"
#include "mechanics/spring.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

// A bar parts one speech from the next, and the two speakers take turns, the hero first.
constexpr boss_values own_values{
    .number = 3,
    .health = 5,
    .hard_health = 6,
    .walk_speed = 12,
    .hard_walk_factor = 1.2,
    .talk =
        "Excuse me. Has a little radish come through here? Sticky hands, wearing my "
        "tie?|Nobody gets past the canteen without an appointment. I am Mr Crinkle, Head of "
        "Fries.|Then I'd like an appointment, please. Now, if you can.|My next free slot is in "
        "four to six working weeks. Would you like to hold?|I have been holding a baby since "
        "four o'clock this morning. I can hold anything.|I warn you, sir. I have twenty years "
        "in this company, and I stay crisp under pressure.|I've had no sleep, no breakfast and "
        "no lunch. And you look a lot like lunch.|How DARE you. I am MANAGEMENT. Very well, but "
        "let the minutes show: this meeting could have been an email.",
};

constexpr walker_looks own_looks{
    .walking = {"spr_boss3_left"_sprite, "spr_boss3_right"_sprite},
    .turning = "spr_boss3_turn"_sprite,
};

constexpr two_ways hurt_looks{"spr_boss3_left_hurt"_sprite, "spr_boss3_right_hurt"_sprite};

constexpr std::array fry_looks{"spr_boss3_fry1"_sprite, "spr_boss3_fry2"_sprite,
                               "spr_boss3_fry3"_sprite, "spr_boss3_fry4"_sprite,
                               "spr_boss3_fry5"_sprite, "spr_boss3_fry6"_sprite};

constexpr double spring_half = 16;

double middle(const instance& thing) { return thing.x + thing.width() / 2; }

}  // namespace

void boss3::describe(kind<boss3>& k) {
  k.sprite(own_looks.walking.left);
  k.contact(&boss3::touch_hazard).contact(&boss3::touch_wall);
}

void boss3::create(world& w) {
  walking_boss::create(w);
  timers.set(look_timer, look_frames);
}

const boss_values& boss3::values() const { return own_values; }
const walker_looks& boss3::looks() const { return own_looks; }

void boss3::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case look_timer:
      look_round(w);
      // Set again even when the look did nothing, so a hit or a turn does not end his looking.
      timers.set(look_timer, look_frames);
      break;
    case turn_timer:
    case about_face_timer:
      about_facing_ = false;
      // A hit does not cancel an about face's timer. It can run out while he is held, and must not
      // set him walking then; recover does that.
      if (!hurt && !dead) walk_on();
      break;
    case end_timer:
      w.create<boss3_dead>(position(), layers::front_top);
      w.remove(*this);
      break;
    default: walking_boss::on_timer(w, timer);
  }
}

// His speed is set only when he starts, turns or recovers, and held in between. He tests for walls
// whenever he walks, before his fight too, since a look round can set him walking early.
void boss3::step(world& w) {
  walking_boss::step(w);
  if (hurt || dead) {
    if (go) hspeed = 0;
    return;
  }
  if (go || hspeed != 0) turn_at_walls(w);
}

void boss3::begin_fight(world& /*w*/) {
  // A look round before the fight may have left him facing right; he starts leftward all the same.
  face_left = true;
  sprite = own_looks.walking.left;
  hspeed = -walk_speed;
}

// The hero well behind him: he stops, turns and comes after him.
void boss3::look_round(world& w) {
  const hero_body* him = hero(w);
  if (him == nullptr || hurt || dead || about_facing_) return;
  // Positive to the right, whichever way he faces.
  const double ahead = middle(*him) - middle(*this);
  if (face_left && ahead > behind) about_face(false);
  // At most one of the two turns him, though the first changes face_left. With his middle at 400
  // and the hero's at 500 he turns right, as 100 is over 64; then -100 is not, and he stays so.
  if (!face_left && -ahead > behind) about_face(true);
}

void boss3::about_face(bool left) {
  hspeed = 0;
  face_left = left;
  about_facing_ = true;
  play(own_looks.turning);
  timers.set(about_face_timer, about_face_frames);
}

void boss3::walk_on() {
  sprite = own_looks.walking(face_left);
  hspeed = toward(face_left, walk_speed);
}

void boss3::touch_wall(world& /*w*/, walls& wall) {
  if (hurt || dead || about_facing_ || wall.passable()) return;
  const double ahead = middle(wall) - middle(*this);
  // The signs are the reverse of look_round's: here the wall is on the side he faces. Facing left
  // with his middle at 300, a wall with its middle at 220 is 80 that way and turns him. One within
  // 64, such as a piece of floor beneath him, does not.
  if (face_left ? -ahead > behind : ahead > behind) about_face(!face_left);
}

void boss3::touch_hazard(world& w, hazards& hazard) {
  if (!go || hurt || dead || !hazard.deadly()) return;
  // The new speed shows only when walk_on next reads it. Three hits make it 1.331 times what it
  // was.
  walk_speed *= speed_up;
  if (auto* shot = as<bursting_hazards>(&hazard)) shot->burst_projectile(w);
  hspeed = 0;
  about_facing_ = false;
  const bool last = take_hit(w);
  shed_fries(w, fries_each_hit);
  if (!last) {
    play(hurt_looks(face_left));
    timers.set(recover_timer, recover_frames);
    return;
  }
  die(w);
  // On top of the two just shed, so the last hit asks for twelve.
  shed_fries(w, fries_at_the_end);
  timers.set(end_timer, end_frames);
}

void boss3::recover(world& w) {
  play_sound(w, "snd_pop"_sound);
  play_rumble(w, rumble::boss_pop);
  // Cleared before his next step, which would otherwise stop him again.
  hurt = false;
  shake_camera(w, recover_shake);
  landing_puffs(w, *this);
  walk_on();
}

void boss3::shed_fries(world& w, int count) {
  scatter_gibs<boss3_fry>(w, count, position(), fry_spread, depth);
}

QUORBEL_OBJECT(boss3);

void boss3_dead::describe(kind<boss3_dead>& k) { k.sprite("spr_boss3_dead"_sprite); }

void boss3_dead::create(world& w) {
  w.create<boss3_dead_back>(position(), layers::back_instances);
  // Centred across the carton, its top 32 above the carton's bottom edge. For a carton 128 wide
  // and 96 high at (200, 300), that is (248, 364).
  w.create<spring>({x + width() / 2 - spring_half, y + height() - 2 * spring_half},
                   layers::back_instances - 1);  // in front of the back
  timers.set(key_timer, key_frames);
}

void boss3_dead::on_timer(world& w, timer_id /*timer*/) {
  boss::leave_key(w, *this, key_entrance::rising);
}

QUORBEL_OBJECT(boss3_dead);

void boss3_dead_back::describe(kind<boss3_dead_back>& k) { k.sprite("spr_boss3_dead_back"_sprite); }
QUORBEL_OBJECT(boss3_dead_back);

void boss3_fry::describe(kind<boss3_fry>& k) { k.sprite(fry_looks[0]); }

void boss3_fry::create(world& w) {
  bouncing_gib::create(w);
  // One of the six looks, by an index from 0 to 5, in place of the first that describe gives them
  // all.
  sprite = fry_looks[w.whimsy.between(0, static_cast<int>(fry_looks.size()) - 1)];
}

QUORBEL_OBJECT(boss3_fry);

}  // namespace quorbel
