#include "bosses/boss7.h"

#include "enemies/mustard_ball.h"
#include "frame/layers.h"
#include "frame/sounds.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 7,
    .health = 3,
    .hard_health = 5,
    .walk_speed = 12,
    .hard_walk_factor = 1.2,
    .talk =
        "Excuse me! Sorry! Has a very small radish come through here? About so high, "
        "sticky, probably humming?|Can't stop, mate. Council job. Got to get this whole "
        "meadow done by teatime.|Done? Done how? It's a meadow. It looks finished to "
        "me.|The sunflowers, mate. Complaints came in. Not yellow enough. So I'm giving "
        "them a coat of mustard.|You can't paint sunflowers with mustard.|Not paint. "
        "Squirt. Two coats. English on the stems, French on the petals. Very "
        "tasteful.|The bees live here. They won't like it one bit.|Bees don't come into "
        "it. I've got a form. Form says yellow.|I don't have time for this. I've been up "
        "since four with a child who wanted toast cut into dinosaurs.|Then stand aside, "
        "or I'll give you a coat too. You could do with the colour, mate. No offence, "
        "but you look dreadful.|None taken. But if you squirt that hive, you'll find out "
        "what a real complaint looks like.",
    .talks_to_possum = false,
    .waits_for_landing = true,
};

constexpr two_ways walking_looks{"spr_boss7_left"_sprite, "spr_boss7_right"_sprite};
constexpr two_ways standing_looks{"spr_boss7_idle_left"_sprite, "spr_boss7_idle_right"_sprite};
constexpr two_ways shooting_looks{"spr_boss7_left_shoot"_sprite, "spr_boss7_right_shoot"_sprite};
constexpr two_ways hurt_looks{"spr_boss7_hurt_left"_sprite, "spr_boss7_hurt_right"_sprite};
constexpr two_ways dead_looks{"spr_boss7_dead_left"_sprite, "spr_boss7_dead_right"_sprite};

// Toward the left, the turn that leaves it facing left; and the other way.
constexpr two_ways turning_looks{"spr_boss7_right_turn_left"_sprite,
                                 "spr_boss7_left_turn_right"_sprite};

// It never falls into a hole, so its falling looks are only for the frame's table.
constexpr walker_looks own_looks{
    .walking = walking_looks,
    .turning = turning_looks.left,
    .falling = {"spr_boss1_left_fall"_sprite, "spr_boss1_right_fall"_sprite},
    .falling_deeper = {"spr_boss1_left_fall2"_sprite, "spr_boss1_right_fall2"_sprite},
};

constexpr double nozzle_width = 16;  // a squirt to the right leaves it this far short of its edge
constexpr double remains_rise = 6;   // the empty bottle is made this far above its floor line
constexpr double settle_drop = 12;   // and settles this far
constexpr double settle_frames = 18;

}  // namespace

void boss7::describe(kind<boss7>& k) {
  k.sprite(standing_looks.left);
  k.contact(&boss7::stung);
}

// The shots are timed from here, not from the fight: it only aims once it walks.
void boss7::create(world& w) {
  walking_boss::create(w);
  timers.set(shot_timer, shot_period);
}

void boss7::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case shot_timer:
      try_a_shot();
      timers.set(shot_timer, shot_period);
      break;
    case squirt_timer: squirt(w); break;
    case reload_timer: shooting = false; break;
    case invincible_timer: invincible = false; break;
    default: walking_boss::on_timer(w, timer);
  }
}

const boss_values& boss7::values() const { return own_values; }
const walker_looks& boss7::looks() const { return own_looks; }

void boss7::turned(world& /*w*/) { swing_round(turning_looks); }

void boss7::fight(world& w) {
  walking_boss::fight(w);
  if (removed()) return;
  stride_after(turning_looks);
  stride_after(shooting_looks);
  if (turning_looks.has(sprite) || shooting || hurt || fall || dead) hspeed = 0;
}

// A try that finds it busy is lost: the next comes round with the period.
void boss7::try_a_shot() {
  if (shooting || hurt || !walking()) return;
  shooting = true;
  play(standing_looks(face_left));
  timers.set(squirt_timer, aim_frames);
}

void boss7::squirt(world& w) {
  timers.set(reload_timer, reload_frames);
  if (dead) return;
  play_sound(w, "snd_squirt"_sound);
  play(shooting_looks(face_left));
  const double level = y + height() / 2 - 1;
  const double from = face_left ? x : x + width() - nozzle_width;
  squirt_mustard(w, {from, level}, depth + 1, toward(face_left, units(cannonball_speed)));
}

// Every bee that reaches it is spent, whether or not it could sting.
void boss7::stung(world& w, boss7_bee& /*bee*/) {
  if (go && !hurt && !invincible && !dead) {
    invincible = true;
    timers.set(invincible_timer, invincible_frames);
    play(hurt_looks(face_left));
    if (take_hit(w, /*rumbles=*/false)) {
      die(w);
      gravity_speed = units(dead_fall_cap);
    }
    vspeed = -units(sting_hop);
  }
  w.remove_all<boss7_bee>();
}

void boss7::hurt_landing(world& w) {
  if (dead) leave_remains(w);
}

void boss7::leave_remains(world& w) {
  leave_key(w, *this, key_entrance::rising);
  const point foot{x + width() / 2, y + height() - remains_rise};
  auto& bottle = w.create<boss7_dead>(
      foot, layers::instances, [&](boss7_dead& body) { body.sprite = dead_looks(face_left); });
  w.tweens.move_by(bottle, {0, settle_drop}, settle_frames, curve::quad_in_out);
  w.remove(*this);
}

QUORBEL_OBJECT(boss7);

}  // namespace quorbel
