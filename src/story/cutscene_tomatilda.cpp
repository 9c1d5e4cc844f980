/*
 * Makes the mount hop along the sand with a separate rider object kept on her back. She falls
 * until she passes the sand line, then is thrown upward and squashed; the timer undoes the squash
 * and lets the next landing count. The rider is placed from her position each frame and removed
 * with her.
 */
#include "story/cutscene_tomatilda.h"

#include <algorithm>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "frame/units.h"

namespace quorbel {
namespace {

enum : timer_id { recoil_timer };

constexpr double sand_line = 546;  // her feet a little into the sand
constexpr double jump_speed = units(79);
constexpr double gravity = acceleration(1.7);
constexpr double gravity_speed = units(48);
constexpr point squashed{1.2, 0.8};
constexpr int squash_frames = 6;
constexpr int recoil_frames = 18;

}  // namespace

void cutscene_tomatilda::describe(kind<cutscene_tomatilda>& k) {
  k.sprite("spr_cutscene_tomatilda"_sprite);
}

void cutscene_tomatilda::create(world& w) {
  auto& rider = w.create<cutscene_tomatilda_pibbet>(position(), depth + 1);
  rider.sprite = "spr_pibbet_ride_right"_sprite;
  rider_ = rider;
}

void cutscene_tomatilda::step(world& w) {
  if (y <= sand_line) {
    vspeed = std::min(vspeed + gravity, gravity_speed);
    return;
  }
  // Below the line during the squash, she gets no gravity and no second spring, so the launch
  // speed carries her out.
  if (springing_) return;
  springing_ = true;
  vspeed = std::min(vspeed, -jump_speed);
  w.tweens.start(*this, property::xscale, 1, squashed.x, squash_frames, curve::quad_in_out);
  w.tweens.start(*this, property::yscale, 1, squashed.y, squash_frames, curve::quad_in_out);
  play_sound(w, "snd_bounce"_sound);
  timers.set(recoil_timer, squash_frames);
}

void cutscene_tomatilda::on_timer(world& w, timer_id /*timer*/) {
  // Starts from the size the first tweens end on; the timer runs for the same 6 frames.
  w.tweens.start(*this, property::xscale, squashed.x, 1, recoil_frames, curve::bounce_out);
  w.tweens.start(*this, property::yscale, squashed.y, 1, recoil_frames, curve::bounce_out);
  springing_ = false;
}

void cutscene_tomatilda::end_step(world& w) {
  if (auto* rider = w.get(rider_)) rider->place({x, y - rider->height() / 2});
}

void cutscene_tomatilda::on_removed(world& w) { w.remove(rider_); }

QUORBEL_OBJECT(cutscene_tomatilda_pibbet);
QUORBEL_OBJECT(cutscene_tomatilda);

}  // namespace quorbel
