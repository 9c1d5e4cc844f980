/*
 * Big friends squash under the hero and spring back, and do one of two things with him: throw him
 * up at once, or take him on for a ride. The squash is shared, and springing marks its first part.
 * A ride starts with board, which only sets a timer; when that runs out the hero is seated. retire
 * or collapse ends it by leaving a different object in the same place.
 */
#include "hero/mount.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "hero/arrows.h"
#include "hero/pibbet.h"
#include "stage/families.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr point squashed{1.2, 0.8};
constexpr point relaxed{1, 1};
constexpr int squash_frames = 6;
constexpr int spring_back_frames = 18;
constexpr double bounce_speed = units(72);

constexpr point arrow_offset{-20, -10};  // from the top of the head
constexpr double seat_height = 58;
constexpr int settling_frames = 18;

}  // namespace

void springy_friend::squash(world& w) {
  springing = true;
  xscale = yscale = 1;
  w.tweens.scale_to(*this, squashed, squash_frames, curve::quad_in_out);
  // As long as the tween, so the spring back starts just when the squash is complete.
  timers.set(spring_back_timer, squash_frames);
  play_sound(w, "snd_bounce"_sound);
}

void springy_friend::on_timer(world& w, timer_id timer) {
  if (timer != spring_back_timer) return;
  // Cleared before the spring back plays, so a bouncer can throw the hero again during its 18
  // frames.
  springing = false;
  w.tweens.scale_to(*this, relaxed, spring_back_frames, curve::bounce_out);
}

QUORBEL_OBJECT(springy_friend);

void bouncer::describe(kind<bouncer>& k) {
  k.sits(anchor::floor).depth(layers::instances2).contact(&bouncer::touch);
}

// While he is still squashed he only holds the hero up.
void bouncer::touch(world& w, pibbet& hero) {
  if (hero.vspeed <= 0 || hero.dead) return;
  hero.vspeed = 0;
  if (springing) return;
  hero.vspeed = -bounce_speed;
  // springing keeps cut_jump from shortening the throw when the button is let go.
  hero.springing = hero.can_double_jump = true;
  play_rumble(w, rumble::spring);
  squash(w);
}

QUORBEL_OBJECT(bouncer);

// What a mount leaves where its ride ended.
struct tomatilda_done : object<tomatilda_done, bouncer> {
  static void describe(kind<tomatilda_done>& k) { k.sprite("spr_tomatilda_right"_sprite); }
};
QUORBEL_OBJECT(tomatilda_done);

struct tomatilda_dead : object<tomatilda_dead> {
  static void describe(kind<tomatilda_dead>& k) { k.sprite("spr_tomatilda_dead"_sprite); }
};
QUORBEL_OBJECT(tomatilda_dead);

void mount::describe(kind<mount>& k) {
  k.sits(anchor::floor).depth(layers::instances2);
  k.contact(&mount::greet).contact(&mount::touch_hazard);
}

void mount::create(world& w) {
  in_arrow_ = w.create<talk_arrow>(point{x, y - height()} + arrow_offset, depth);
}

void mount::on_timer(world& w, timer_id timer) {
  // This override replaces the shared one; without the call springing would stay set after a
  // squash.
  springy_friend::on_timer(w, timer);
  auto* hero = w.first<pibbet>();
  if (hero == nullptr) return;
  // Tested before the check for death, so the flag is cleared for a dead hero as well.
  if (timer == settled_timer) hero->ride.no_ground_puffs = false;
  if (timer != seat_timer || hero->dead) return;

  hero->take_seat();
  // y grows downwards: on a mount at 400 the hero is placed at 342.
  hero->place({x, y - seat_height});
  hero->ride.no_ground_puffs = true;
  timers.set(settled_timer, settling_frames);
}

void mount::greet(world& w, pibbet& /*hero*/) { w.remove(in_arrow_); }

// It kills a rider even if he sits on another mount.
void mount::touch_hazard(world& w, hazards& hazard) {
  auto* hero = w.first<pibbet>();
  if (hero == nullptr || !hero->riding || !hazard.deadly()) return;
  hero->ride.left_was_hit = hazard.x < hero->x;
  hero->kill_hero(w);
}

void mount::board(world& /*w*/) { timers.set(seat_timer, boarding_frames); }

void mount::retire(world& w, bool facing_right) {
  w.create<tomatilda_done>(position(), depth).sprite = standing_picture(facing_right);
  w.remove(*this);
}

void mount::collapse(world& w) {
  w.create<tomatilda_dead>(position(), layers::camera_bounds).sprite = fallen_picture();
  w.remove(*this);
}

QUORBEL_OBJECT(mount);

void ride_end::describe(kind<ride_end>& k) { k.area(tile_size, tile_size); }

QUORBEL_OBJECT(ride_end);

}  // namespace quorbel
