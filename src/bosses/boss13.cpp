/*
 * Runs a fight against a train of three hopping slices, and what they leave behind. Hop, fall,
 * landing and turn live in loaf_slice, shared by the boss, which leads, and two followers that it
 * creates and holds by handle. Each slice hops on its own timer, but the leader alone sees that a
 * run is over, marks all three to stop and later turns them at once. Raised slime that touches the
 * leader costs health and swaps each slice for a hurt picture, lifted by one shared offset object.
 * The last hit replaces the slices with smoking remains.
 */
#include "bosses/boss13.h"

#include <algorithm>
#include <array>

#include "bosses/boss13_water.h"
#include "frame/achievements.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 13,
    .health = boss13::health,
    .hard_health = boss13::health,
    .walk_speed = loaf_slice::hop_speed,
    .talk =
        "Sorry, has a small child come through here? Sticky, one sock, humming the bath song?|"
        "HALT! You face Duke Doughbury: the last three slices of the finest loaf that ever fell "
        "down a drain!|Only three slices? Where's the rest of you?|Sandwiches! Toast! Soldiers "
        "for boiled eggs! Gobbled up by families like yours, and the last three always left in "
        "the bag.|To be fair, at our house the end of the loaf stays in the bag until it goes "
        "blue.|I am not blue. I am a distinguished shade of green, and I am perfectly fresh. It "
        "says so on my label.|Your label says best before last March.|A misprint! I have never "
        "been better. Behold my hopping! Boing! Boing! ...Boing.|Tell you what. If I get past, "
        "you come home with me. My little one loves feeding the ducks.|The DUCKS?! Never! Hop "
        "to it, slices! And you, sir, will eat your crusts!",
    .talks_to_possum = false,
};

// The order is the second index into slice_looks, so a new pose needs its row at the same place in
// all three slices.
enum class pose : std::uint8_t { standing, crouching, hurt, dead };

// By slice, then pose, then facing: left, right.
constexpr std::array<std::array<std::array<sprite_id, 2>, 4>, 3> slice_looks{{
    {{{"spr_boss13_slice1_left"_sprite, "spr_boss13_slice1_right"_sprite},
      {"spr_boss13_slice1_left_crouch"_sprite, "spr_boss13_slice1_right_crouch"_sprite},
      {"spr_boss13_slice1_left_hurt"_sprite, "spr_boss13_slice1_right_hurt"_sprite},
      {"spr_boss13_slice1_left_dead"_sprite, "spr_boss13_slice1_right_dead"_sprite}}},
    {{{"spr_boss13_slice2_left"_sprite, "spr_boss13_slice2_right"_sprite},
      {"spr_boss13_slice2_left_crouch"_sprite, "spr_boss13_slice2_right_crouch"_sprite},
      {"spr_boss13_slice2_left_hurt"_sprite, "spr_boss13_slice2_right_hurt"_sprite},
      {"spr_boss13_slice2_left_dead"_sprite, "spr_boss13_slice2_right_dead"_sprite}}},
    {{{"spr_boss13_slice3_left"_sprite, "spr_boss13_slice3_right"_sprite},
      {"spr_boss13_slice3_left_crouch"_sprite, "spr_boss13_slice3_right_crouch"_sprite},
      {"spr_boss13_slice3_left_hurt"_sprite, "spr_boss13_slice3_right_hurt"_sprite},
      {"spr_boss13_slice3_left_dead"_sprite, "spr_boss13_slice3_right_dead"_sprite}}},
}};

// Slices are counted from 1 and the table from 0: slice 2, hurt, facing right, is
// at(1).at(2).at(1). A number outside 1 to 3 makes at() throw.
sprite_id look_of(int number, pose shown, bool left) {
  return slice_looks.at(number - 1).at(static_cast<int>(shown)).at(left ? 0 : 1);
}

// The crust behind the first two slices is one shape either way; the heel's has a side to it.
constexpr sprite_id outline_look = "spr_boss13_outline"_sprite;
constexpr sprite_id outline_crouch_look = "spr_boss13_outline_crouch"_sprite;
constexpr std::array<std::array<sprite_id, 2>, 2> heel_outline_looks{{
    {"spr_boss13_outline2_left"_sprite, "spr_boss13_outline2_right"_sprite},
    {"spr_boss13_outline2_left_crouch"_sprite, "spr_boss13_outline2_right_crouch"_sprite},
}};

constexpr int heel = 3;
constexpr sound_id landing_sound = "snd_thud"_sound;
constexpr int least_smoke_rise = 16;
constexpr int most_smoke_rise = 32;

bool at_sea(const world& w) { return globals(w).stage_type == theme::sea; }

}  // namespace

// --- Every slice ---

sprite_id loaf_slice::standing_look() const { return look_of(number, pose::standing, left); }
sprite_id loaf_slice::crouching_look() const { return look_of(number, pose::crouching, left); }
sprite_id loaf_slice::hurt_look() const { return look_of(number, pose::hurt, left); }
sprite_id loaf_slice::dead_look() const { return look_of(number, pose::dead, left); }

void loaf_slice::make_outline(world& w, const instance& self) {
  outline = w.create<boss13_outline>(self.position(), layers::back_instances);
}

// y grows downward, so the rise is a negative speed. hops counts up on the way left and down on
// the way right: two hops left give 1 and 2, two back give 1 and 0, so one counter marks both ends
// of the run.
void loaf_slice::boss13_hop(instance& self) {
  hopping = true;
  self.vspeed = -units(hop_rise);
  self.play(standing_look());
  self.hspeed = toward(left, units(hop_speed));
  hops += left ? 1 : -1;
}

// Has to run before land(): in the first frame off the floor on_ground still holds, so the pull
// starts a frame later, after land() has cleared it. The fall is capped at 48 / 2 = 24 units, or
// 48 / 4 = 12 at sea. The speed left over at the floor is for land() to stop.
bool loaf_slice::keep_to_floor(world& w, instance& self) const {
  if (self.y >= start_y) self.y = start_y;
  const bool at_floor = self.y >= start_y;
  if (!on_ground && !at_floor) {
    const bool sea = at_sea(w);
    const double cap = units(sea ? gravity_speed / 4 : gravity_speed / 2);
    self.vspeed = std::min(self.vspeed + acceleration(sea ? sea_pull : pull), cap);
  }
  return at_floor;
}

bool loaf_slice::land(world& w, instance& self, bool at_floor) {
  // on_ground is dropped only here, once the slice is really above its floor, so a hop that has
  // been fired but has not yet moved is not mistaken for a landing.
  if (!at_floor) {
    on_ground = false;
    return false;
  }
  if (on_ground) return false;
  on_ground = true;
  self.y = start_y;
  self.play(crouching_look());
  self.timers.set(stand_timer, crouch_frames);
  self.halt();
  play_sound_if_on_screen(w, self, landing_sound);
  if (!hopping) return false;
  hopping = false;
  if (!stop) {
    self.timers.set(hop_timer, next_hop_frames);
    return false;
  }
  // Each slice uses up its own stop mark, as the followers land after the leader. The longer rest
  // makes room for the turn: the leader's comes 120 frames after its landing and slides for 24,
  // which leaves 36 before its next hop at 180.
  stop = false;
  self.timers.set(hop_timer, turn_rest_frames);
  return true;
}

// The train turns about its middle: the leading slice goes 20 px on, the middle one 4 px back and
// the heel 28 px back, so that the leading slice is in front again, the others 12 px apart behind.
void loaf_slice::turn(world& w, instance& self) {
  // Flipped first, because the look and the slide both go by the new facing. From a train heading
  // left at x, x + 12 and x + 24, the slices end at x + 20, x + 8 and x - 4.
  left = !left;
  self.play(standing_look());
  const double slide = (2 - number) * 2 * spacing - 4;
  w.tweens.move_by(self, {toward(left, slide), 0}, slide_frames, curve::quad_out);
}

void loaf_slice::show_boss13_hurt(world& w, const instance& self) {
  boss13_hurt& picture = w.create<boss13_hurt>(self.position(), self.depth);
  picture.sprite = hurt_look();
  hurt_actor = picture;
}

void loaf_slice::end_hurt_display(world& w) {
  hurt_jump = false;
  w.remove(hurt_actor);
}

void loaf_slice::follow_with_outline(world& w, instance& self, const boss13_hurt_pos* offset,
                                     bool flashing) const {
  if (self.y > start_y) self.y = start_y;
  boss13_outline* crust = w.get(outline);
  boss13_hurt* picture = hurt_jump ? w.get(hurt_actor) : nullptr;
  if (crust != nullptr) {
    // A reeling slice has the standing crust even if the slice under the picture is crouching.
    const bool crouching = picture == nullptr && self.sprite == crouching_look();
    if (number == heel) {
      crust->sprite = heel_outline_looks.at(crouching ? 1 : 0).at(left ? 0 : 1);
    } else {
      crust->sprite = crouching ? outline_crouch_look : outline_look;
    }
    crust->place(picture != nullptr ? picture->position() : self.position());
  }
  if (picture != nullptr) {
    picture->place({self.x, self.y + (offset != nullptr ? offset->y : 0)});
    picture->flash_white = flashing;
  }
}

void loaf_slice::on_slice_timer(instance& self, timer_id timer) {
  switch (timer) {
    case hop_timer: boss13_hop(self); break;
    case stand_timer: self.play(standing_look()); break;
    default: break;
  }
}

// --- The leading slice ---

void boss13::describe(kind<boss13>& k) {
  k.sprite(look_of(1, pose::standing, true)).contact(&boss13::touch_water);
}

const boss_values& boss13::values() const { return own_values; }

void boss13::create(world& w) {
  boss::create(w);
  start_y = y;
  // Placed at 0, so its y is the lift itself: 0 at rest, -80 at the top. It has to exist before
  // the followers, which are each given its handle.
  hurt_pos = w.create<boss13_hurt_pos>({0, 0}, layers::instances);
  // place is copied into the inner lambda because it is a parameter of the outer one and is gone
  // when that returns. The number has to be set before the slice picks its looks by it.
  const auto follower = [&](int place) {
    return [&, place](boss13_slice& slice) {
      slice.number = place;
      slice.hurt_pos = hurt_pos;
    };
  };
  slice2 = w.create<boss13_slice2>({x + spacing, y}, depth + 1, follower(2));
  slice3 = w.create<boss13_slice3>({x + 2 * spacing, y}, depth + 2, follower(3));
  make_outline(w, *this);
  play(standing_look());
}

template <class Each>
void boss13::each_slice(world& w, Each each) {
  each(static_cast<loaf_slice&>(*this), static_cast<instance&>(*this));
  for (const handle<boss13_slice>& follower : {slice2, slice3}) {
    if (boss13_slice* slice = w.get(follower)) each(static_cast<loaf_slice&>(*slice), *slice);
  }
}

void boss13::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case hop_timer:
    case stand_timer:
      if (!dead) on_slice_timer(*this, timer);
      break;
    // One timer on the leader turns the whole train in the same frame. The last slice hops 72
    // frames after the leader, so by then it has been down for about 48 of the 120 frames.
    case turn_timer:
      each_slice(w, [&](loaf_slice& slice, instance& body) { slice.turn(w, body); });
      break;
    case hurt_fall_timer:
      if (boss13_hurt_pos* offset = w.get(hurt_pos)) {
        w.tweens.move_to(*offset, {offset->x, offset->start_y}, hurt_fall_frames, curve::quad_in);
      }
      break;
    case hurt_end_timer:
      each_slice(w, [&](loaf_slice& slice, instance& /*body*/) { slice.end_hurt_display(w); });
      break;
    default: boss::on_timer(w, timer);
  }
}

void boss13::begin_fight(world& w) {
  play(standing_look());
  timers.set(hop_timer, first_hops[0]);
  int place = 1;
  for (const handle<boss13_slice>& follower : {slice2, slice3}) {
    if (boss13_slice* slice = w.get(follower)) {
      slice->go = true;
      slice->timers.set(hop_timer, first_hops.at(place));
    }
    // Counted even when a follower is gone, so that the third slice keeps its own start at frame
    // 114.
    ++place;
  }
}

void boss13::fight(world& w) {
  const bool at_floor = keep_to_floor(w, *this);
  if (!dead && land(w, *this, at_floor)) timers.set(turn_timer, turn_frames);
  // Asked only in mid-hop: on the ground the count stays at its limit until the turn, so the mark
  // that land() has just used up would be set again and cut the next run to one hop. It comes too
  // late to catch a follower's first landing: with flights of f frames the third slice first lands
  // at 114 + f, and the leader's second hop starts at 42 + f + 108 = 150 + f.
  if (hopping && ((left && hops >= max_hops) || (!left && hops <= 0))) {
    each_slice(w, [](loaf_slice& slice, instance& /*body*/) { slice.stop = true; });
  }
  // up stays set from the start of a rise until the slime has drained again, so one rise costs one
  // health at most. With no slime in the room the protection ends at the next check.
  const boss13_water* slime = w.first<boss13_water>();
  if (invincible && (slime == nullptr || !slime->up)) invincible = hurt = false;
}

void boss13::end_step(world& w) { follow_with_outline(w, *this, w.get(hurt_pos), flash_white); }

void boss13::draw(const world& w, canvas& c) const {
  if (hurt_jump) return;
  boss::draw(w, c);
}

// One soaking a rise: the slime must drain before another counts. A boss not yet fighting shrugs
// it off.
void boss13::touch_water(world& w, boss13_water& /*water*/) {
  if (!go || dead || hurt || invincible) return;
  // Set before the hit and held until fight() finds the slime drained, so that lasting contact
  // with one rise counts once.
  invincible = true;
  const bool last = take_hit(w);
  flash_followers(w);
  if (last) {
    fall_apart(w);
    return;
  }
  shake_camera(w, hurt_shake);
  // Nothing here stops the hops: the slices go on moving unseen, and follow_with_outline() keeps
  // the pictures over them.
  each_slice(w, [&](loaf_slice& slice, instance& body) {
    slice.hurt_jump = true;
    slice.show_boss13_hurt(w, body);
  });
  if (boss13_hurt_pos* offset = w.get(hurt_pos)) {
    w.tweens.move_to(*offset, {offset->x, offset->start_y - hurt_lift}, hurt_rise_frames,
                     curve::quad_out);
  }
  // The lift takes 18 frames and the fall 12, so the pictures are taken away after 30, when the
  // offset is back at 0.
  timers.set(hurt_fall_timer, hurt_rise_frames);
  timers.set(hurt_end_timer, hurt_rise_frames + hurt_fall_frames);
  play_sound(w, "snd_big_thud"_sound);
  play_sound(w, "snd_ow"_sound);
  thud_rumble(w);
}

void boss13::flash_followers(world& w) {
  for (const handle<boss13_slice>& follower : {slice2, slice3}) {
    if (boss13_slice* slice = w.get(follower)) {
      slice->flash_white = true;
      slice->timers.set(slice_flash_timer, flash_frames);
    }
  }
}

// All three fall where they are, and each leaves its remains.
void boss13::fall_apart(world& w) {
  die(w);
  vspeed = 0;
  // The remains are made while each slice still exists, because they take its position, depth and
  // dead look. The leader leaves the kind that brings the key; the followers' kind does not.
  w.create<boss13_dead>(position(), depth,
                        [&](boss13_dead& remains) { remains.sprite = dead_look(); });
  for (const handle<boss13_slice>& follower : {slice2, slice3}) {
    boss13_slice* slice = w.get(follower);
    if (slice == nullptr) continue;
    slice->dead = true;
    slice->halt();
    w.create<boss13_dead_slice>(slice->position(), slice->depth, [&](boss13_dead_slice& remains) {
      remains.sprite = slice->dead_look();
    });
    w.remove(*slice);
  }
  shake_camera(w, death_shake);
  w.remove(*this);
}

// The offset is the leader's to remove; the followers hold its handle but leave it alone in their
// own on_removed().
void boss13::on_removed(world& w) {
  w.remove(outline);
  w.remove(hurt_actor);
  w.remove(hurt_pos);
}

QUORBEL_OBJECT(boss13);

// --- The two behind it ---

void boss13_slice::create(world& w) {
  start_y = y;
  make_outline(w, *this);
  play(standing_look());
}

void boss13_slice::on_timer(world& /*w*/, timer_id timer) {
  if (timer == slice_flash_timer) {
    flash_white = false;
    return;
  }
  if (!dead) on_slice_timer(*this, timer);
}

void boss13_slice::step(world& w) {
  // Until begin_fight() sets go, a follower neither falls nor lands.
  if (!go) return;
  const bool at_floor = keep_to_floor(w, *this);
  if (!dead) land(w, *this, at_floor);
}

void boss13_slice::end_step(world& w) {
  follow_with_outline(w, *this, w.get(hurt_pos), flash_white);
}

void boss13_slice::draw(const world& /*w*/, canvas& c) const {
  if (hurt_jump || !visible) return;
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

void boss13_slice::on_removed(world& w) {
  w.remove(outline);
  w.remove(hurt_actor);
}

QUORBEL_OBJECT(boss13_slice);

void boss13_slice2::describe(kind<boss13_slice2>& k) {
  k.sprite(look_of(2, pose::standing, true)).sits(anchor::floor);
}
QUORBEL_OBJECT(boss13_slice2);

void boss13_slice3::describe(kind<boss13_slice3>& k) {
  k.sprite(look_of(3, pose::standing, true)).sits(anchor::floor);
}
QUORBEL_OBJECT(boss13_slice3);

void boss13_outline::describe(kind<boss13_outline>& k) { k.sprite(outline_look); }
QUORBEL_OBJECT(boss13_outline);

void boss13_hurt::describe(kind<boss13_hurt>& k) { k.sprite(look_of(1, pose::hurt, true)); }

void boss13_hurt::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}
QUORBEL_OBJECT(boss13_hurt);

QUORBEL_OBJECT(boss13_hurt_pos);

// --- What is left ---

void boss13_dead::describe(kind<boss13_dead>& k) { k.sprite(look_of(1, pose::dead, true)); }

void boss13_dead::create(world& w) {
  bursting_remains::create(w);
  timers.set(smoke_timer, smoke_frames);
  // Three remains appear at once, but only the leader's leaves a key, so the sizzle plays once.
  if (leaves_key()) play_sound(w, "snd_sizzle"_sound);
}

void boss13_dead::on_timer(world& w, timer_id timer) {
  if (timer != smoke_timer) {
    bursting_remains::on_timer(w, timer);
    return;
  }
  smoke(w);
  timers.set(smoke_timer, smoke_frames);
}

void boss13_dead::smoke(world& w) {
  const puff_style fumes{.sprite = "spr_puff_smoke2"_sprite, .depth = depth - 1};
  // Half a puff is taken off so that a puff's middle, not its corner, falls on the middle of the
  // remains; each then strays by up to 24 px either way.
  const point middle{x - puff::half_size + width() / 2, y - puff::half_size + height() / 2};
  for (int i = 0; i < smoke_puffs; ++i) {
    const point at{middle.x + w.whimsy.between(-smoke_spread, smoke_spread),
                   middle.y + w.whimsy.between(-smoke_spread, smoke_spread)};
    send_puff(w, at, {0, -static_cast<double>(w.whimsy.between(least_smoke_rise, most_smoke_rise))},
              fumes);
  }
}

void boss13_dead::after_burst(world& w, lock_key& /*key*/) { unlock_trophy(w, trophy::boss13); }

void boss13_dead::scatter(world& w) {
  scatter_gibs<boss13_gibs>(w, gib_count, {x, y + gib_drop}, gib_spread, depth);
}

QUORBEL_OBJECT(boss13_dead);

void boss13_dead_slice::describe(kind<boss13_dead_slice>& k) {
  k.sprite(look_of(2, pose::dead, true));
}

QUORBEL_OBJECT(boss13_dead_slice);

void boss13_gibs::describe(kind<boss13_gibs>& k) {
  k.sprite("spr_boss13_gibs"_sprite).contact(&boss13_gibs::touch_water);
}

void boss13_gibs::step(world& w) {
  bouncing_gib::step(w);
  // Chosen after the base step, so it goes by the speed that step leaves; a crumb with no sideways
  // speed has the plain look.
  sprite = hspeed > 0 ? "spr_boss13_gibs_right"_sprite : "spr_boss13_gibs"_sprite;
}

void boss13_gibs::touch_water(world& w, boss13_water& /*water*/) {
  splash(w, "spr_puff_slime"_sprite);
}

QUORBEL_OBJECT(boss13_gibs);

}  // namespace quorbel
