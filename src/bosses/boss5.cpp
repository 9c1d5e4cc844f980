#include "bosses/boss5.h"

#include <algorithm>

#include "bosses/boss_markers.h"
#include "frame/sounds.h"
#include "mechanics/switch_blocks.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 5,
    .health = 3,
    .hard_health = 5,
    .walk_speed = 50,
    .talk =
        "Excuse me. A small radish came up here with a flag. Well. With my underpants.|HALT! "
        "None may climb past ROCKY ROAD! I am ninety per cent nuts, and all of it is "
        "temper!|Only ninety?|The rest is marshmallow. We do not speak of the "
        "marshmallow.|I've been climbing since breakfast. Could you just stand aside?|Rocky "
        "Road does not STAND ASIDE. Rocky Road CHARGES. Headfirst, at everything!|Doesn't "
        "that give you a headache?|Brain freeze. Every single time. Now hold still, so I can "
        "miss you!",
};

constexpr two_ways charge_looks{"spr_boss5_left_charge"_sprite, "spr_boss5_right_charge"_sprite};
constexpr two_ways dash_looks{"spr_boss5_left"_sprite, "spr_boss5_right"_sprite};
constexpr sprite_id stunned_look = "spr_boss5_stunned"_sprite;
constexpr sprite_id reeling_look = "spr_boss5_hurt"_sprite;

// The ice cream that he sheds as he runs, about his middle and behind it.
constexpr int trail_most = 4;
constexpr int trail_behind = 24;
constexpr int trail_top = 14;
constexpr int trail_bottom = 48;
constexpr puff_style ice_cream{.sprite = "spr_puff_icecream"_sprite};

}  // namespace

void boss5::describe(kind<boss5>& k) {
  k.sprite(charge_looks.left);
  k.contact(&boss5::touch_hazard);
}

void boss5::create(world& w) {
  boss::create(w);
  // Without its markers, the room's sides serve.
  const auto* left = w.first<boss_boundary_left>();
  const auto* right = w.first<boss_boundary_right>();
  boundary_left = (left != nullptr ? left->x : 0) + tile_size;
  boundary_right = (right != nullptr ? right->x : w.room().width) - width();
  sprite = charge_looks.left;
  timers.set(trail_timer, trail_frames);
}

const boss_values& boss5::values() const { return own_values; }

void boss5::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case dash_timer: dash(w); break;
    case stun_timer:
      face_left = turn_to_left_;
      stunned = false;
      break;
    case hurt_timer: hurt = false; break;
    case trail_timer:
      trail(w);
      timers.set(trail_timer, trail_frames);
      break;
    default: charging_boss::on_timer(w, timer);
  }
}

void boss5::begin_fight(world& /*w*/) { wind_up(); }

void boss5::step(world& w) {
  bool grounded = ground_below(w);
  stop_at_bounds(w);
  grounded = lands_on_walls(w) || grounded;
  if (grounded && !on_ground) land(w);
  if (!grounded) on_ground = false;
  if (stunned && !on_ground) gravity{.cap = 48}.act_on(*this);
  if (!stunned && !hurt && y < starting_y) y = starting_y;
  if (go && on_ground && !go_left && !go_right && !charging && !stunned) wind_up();
  boss::step(w);
}

// He stops dead at either end of his arena and bounces back off it, dazed. A second later he
// turns to face the other end.
void boss5::stop_at_bounds(world& w) {
  const std::optional<bool> at_left = stopped_at_an_end(w);
  if (!at_left) return;
  reel_away(w, *at_left, stunned_look);
  dust_off_the_end(w, *at_left, {});
}

// Away from what struck him and up into the air, dazed; a second later he faces the way he flew.
void boss5::reel_away(world& w, bool to_the_right, sprite_id look) {
  knocked_back(w, to_the_right, look);
  turn_to_left_ = !to_the_right;
}

// He comes down onto the ground under him, not short of it. A landing stops a dash too, or one
// that began while he flew would hold him up for good.
void boss5::land(world& w) {
  if (vspeed > 0) {
    step_pixels(
        *this, 0, 1, [&] { return on_tiles(w, 1); }, round_up(vspeed));
  }
  on_ground = true;
  hspeed = vspeed = 0;
  go_left = go_right = false;
}

void boss5::wind_up() {
  charging = true;
  play(charge_looks(face_left));
  timers.set(dash_timer, wind_up_frames);
}

// Whatever has happened since he lowered his horns, he goes.
void boss5::dash(world& w) {
  charging = false;
  (face_left ? go_left : go_right) = true;
  play(dash_looks(face_left));
  play_sound(w, "snd_woosh"_sound);
  hspeed = toward(face_left, walk_speed);
}

void boss5::trail(world& w) const {
  if (!go_left && !go_right) return;
  const double middle = x + width() / 2;
  puff_style style = ice_cream;
  style.depth = depth - 1;
  for (int count = w.whimsy.between(1, trail_most); count > 0; --count) {
    const double across = w.whimsy.between(0, trail_behind);
    const double down = w.whimsy.between(trail_top, trail_bottom);
    send_puff(w, {go_left ? middle + across : middle - across, y + down}, {}, style);
  }
}

void boss5::touch_hazard(world& w, hazards& hazard) {
  if (hurt || dead || &hazard == this || !hazard.deadly()) return;
  const bool to_the_right = x > hazard.x;
  timers.set(hurt_timer, hurt_frames);
  if (take_hit(w)) {
    die(w);
    auto& flight = w.create<boss5_dead_spin>(position(), depth);
    flight.hspeed = to_the_right ? fling_across : -fling_across;
    flight.vspeed = -fling_up;
    shake_camera(w, death_shake);
    w.remove(*this);
    return;
  }
  shake_camera(w, hurt_shake);
  if (!stunned_bounce && x != hazard.x) reel_away(w, to_the_right, reeling_look);
}

QUORBEL_OBJECT(boss5);

}  // namespace quorbel
