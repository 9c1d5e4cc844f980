#include "bosses/boss9.h"

#include <algorithm>

#include "bosses/boss_effects.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "hazards/boulder.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 9,
    .health = 4,
    .hard_health = 6,
    .walk_speed = boss9::hop_speed,
    .talk =
        "Excuse me. I think that's my son on your altar. Grey, furry, lying very, very "
        "still?|Your son? No, no. That is my new statue. Stiff as stone, not a twitch in an "
        "hour. The finest carving in nine hundred years!|He isn't carved. He's a possum. "
        "Playing dead is what he does.|I am Gobblestone, Idol of the Feast, and I know stone "
        "when I see it. I AM stone. Mostly. My knees are gravel.|Then why is half of your "
        "chicken gone?|My offering! The only drumstick anybody has brought me since the roof "
        "fell in!|He does that. He eats the lot, then lies down and plays dead, so that nobody "
        "can tell him off.|Then I shall hop on this altar until he owns up, and throw my other "
        "drumsticks at anybody who comes near!|Please don't throw food. It only teaches him "
        "that dinner flies.|Ha! And how will a little father stop a hopping idol? With your "
        "tiny feet? Your tiny hat?|With those boulders. The temple rolls one down every few "
        "minutes. Surely you've noticed.|Noticed? I've been flattened four times a day for "
        "nine hundred years. Why do you think I HOP?",
    .talks_to_possum = false,
    .waits_for_landing = true,
};

constexpr two_ways idle_looks{"spr_boss9_left"_sprite, "spr_boss9_right"_sprite};
constexpr two_ways jump_looks{"spr_boss9_left_jump"_sprite, "spr_boss9_right_jump"_sprite};
constexpr two_ways land_looks{"spr_boss9_left_land"_sprite, "spr_boss9_right_land"_sprite};
constexpr two_ways throw_looks{"spr_boss9_left_shoot"_sprite, "spr_boss9_right_shoot"_sprite};
constexpr two_ways hurt_looks{"spr_boss9_left_hurt"_sprite, "spr_boss9_right_hurt"_sprite};
constexpr sprite_id turn_look = "spr_boss9_turn"_sprite;

// The drumsticks leave from his hands, a little below his top, one to each side of his middle.
constexpr double legs_drop = 24;
constexpr double left_leg_offset = -56;
constexpr double right_leg_offset = -12;
constexpr double leg_throw = 12;  // units
constexpr double leg_rise = 80;

// The possums that the hit shakes out of him come from his middle.
constexpr point possum_offset{-20, -22};

// A seed of his own: the same moves in every attempt, however the room's other dice have rolled.
constexpr std::uint64_t choices_seed = 0x90bb1e5706eULL;

}  // namespace

void boss9::describe(kind<boss9>& k) {
  k.sprite(idle_looks.left);
  k.contact(&boss9::touch_boulder)
      .contact(&boss9::touch_turn_left)
      .contact(&boss9::touch_turn_right);
}

void boss9::create(world& w) {
  boss::create(w);
  choices_ = random_stream(choices_seed);
}

void boss9::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case decide_timer: decide(w); break;
    case hop_timer:
      if (dead) break;
      hspeed = toward(face_left, walk_speed);
      vspeed = -units(rise_speed);
      break;
    case throw_timer: let_go_of_legs(w); break;
    case after_throw_timer:
      shoot = false;
      boss9_hop(w);
      break;
    case turn_timer: play(idle_looks(face_left)); break;
    default: boss::on_timer(w, timer);
  }
}

void boss9::begin_fight(world& /*w*/) { play(idle_looks.left); }

void boss9::step(world& w) {
  if (go && !dead) keep_to_floor(w);
  boss::step(w);
  settle_look();
}

// His floor is the line that he was placed on, and nothing else: he never looks at the ground.
void boss9::keep_to_floor(world& w) {
  if (y > starting_y) {
    y = starting_y;
    vspeed = 0;
  }
  const bool at_floor = y >= starting_y;
  if (!on_ground) vspeed = std::min(vspeed + acceleration(pull), fastest_fall);
  if (at_floor && !on_ground) {
    land(w);
  } else if (!at_floor) {
    on_ground = false;
  }
}

void boss9::land(world& w) {
  on_ground = true;
  hurt = false;
  if (adjust_position) {
    adjust_position = false;
    w.tweens.start(*this, property::x, x, adjust_x, slide_frames, curve::quad_in_out);
  }
  halt();
  timers.set(decide_timer, think_frames);
  if (no_thud) {
    no_thud = false;
    return;
  }
  play(land_looks(face_left));
  play_sound(w, "snd_big_thud"_sound);
  thud_rumble(w);
  shake_camera(w, landing_shake);
  thrown_wide_puffs(w, *this);
}

void boss9::decide(world& w) {
  if (choices_.between(1, throw_chances) == throw_chances) {
    boss9_throw(w);
  } else {
    boss9_hop(w);
  }
}

void boss9::boss9_hop(world& /*w*/) {
  if (!on_ground || shoot || dead) return;
  play(jump_looks(face_left));
  timers.set(hop_timer, crouch_frames);
}

void boss9::boss9_throw(world& /*w*/) {
  if (shoot || dead) return;
  shoot = true;
  play(throw_looks(face_left));
  timers.set(throw_timer, crouch_frames);
}

void boss9::let_go_of_legs(world& w) {
  if (dead) return;
  play_sound(w, "snd_shoot_sausage"_sound);
  const double middle = x + width() / 2;
  const double hand = y + legs_drop;
  auto& left = w.create<big_chicken_leg>({middle + left_leg_offset, hand}, depth + 1);
  left.sprite = "spr_big_chicken_leg_left"_sprite;
  left.hspeed = -units(leg_throw);
  left.vspeed = -units(leg_rise);
  auto& right = w.create<big_chicken_leg>({middle + right_leg_offset, hand}, depth + 1);
  right.sprite = "spr_big_chicken_leg_right"_sprite;
  right.hspeed = units(leg_throw);
  right.vspeed = -units(leg_rise);
  timers.set(after_throw_timer, throw_rest_frames);
}

// A hop holds its last frame in the air; a landing and a throw end in his standing look.
void boss9::settle_look() {
  if (jump_looks.has(sprite)) {
    hold_last_frame();
  } else if ((land_looks.has(sprite) || throw_looks.has(sprite)) && on_last_frame()) {
    play(idle_looks(face_left));
  }
}

// He stops dead in the air, turns, and at his landing slides onto the marker's middle.
void boss9::turn(world& /*w*/, const instance& marker, bool to_left) {
  if (face_left == to_left) return;
  face_left = to_left;
  hspeed = 0;
  play(turn_look);
  timers.set(turn_timer, turn_frames);
  adjust_x = marker.x + marker.width() / 2 - width() / 2;
  adjust_position = true;
}

void boss9::touch_turn_left(world& w, boss9_turn_left& marker) { turn(w, marker, true); }
void boss9::touch_turn_right(world& w, boss9_turn_right& marker) { turn(w, marker, false); }

// The boulder rolls on as if he were not there; he is not hurt again until he is down.
void boss9::touch_boulder(world& w, boulder& /*stone*/) {
  if (!go || hurt || dead) return;
  const bool last = take_hit(w, /*rumbles=*/false);
  shake_camera(w, hit_shake);
  for (int i = 0; i < possums; ++i) {
    w.create("boulder_possums", point{x + width() / 2, y + height() / 2} + possum_offset,
             depth - 1);
  }
  if (last) return crumble(w);
  play(hurt_looks(face_left));
  timers.set(decide_timer, hurt_think_frames);
}

// His rubble starts from his middle, measured down from his top by his width.
void boss9::crumble(world& w) {
  die(w);
  w.create<boss9_dead>({x + width() / 2, y + width() / 2}, depth);
  w.remove(*this);
}

const boss_values& boss9::values() const { return own_values; }

QUORBEL_OBJECT(boss9);

void boss9_turn_left::describe(kind<boss9_turn_left>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss9_turn_left);

void boss9_turn_right::describe(kind<boss9_turn_right>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss9_turn_right);

}  // namespace quorbel
