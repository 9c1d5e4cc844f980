// On a mount he bounces at every landing, jumps higher and has no second jump.

#include "frame/globals.h"
#include "hero/exit_grumblebun.h"
#include "hero/mount.h"
#include "hero/pibbet.h"

namespace quorbel {
namespace {

constexpr double saddle_dip = 14;  // below the top of the mount's picture
constexpr double hop_off_lift = 32;
constexpr point hop_off_speed{units(33), -units(72)};

}  // namespace

void pibbet::touch_mount(world& w, mount& steed) {
  // get_on_burg is set below, so further touches while he is being moved into the saddle do not
  // start the boarding again.
  if (riding || ride.get_on_burg || globals(w).gameover) return;
  ride.get_on_burg = on_ground = true;
  ride.ridden_mount = steed;
  halt();
  // A mount at y 200 that is 60 tall takes him to y 154.
  w.tweens.move_to(*this, {steed.x, steed.y - steed.height() + saddle_dip}, mount::boarding_frames,
                   curve::quad_in_out);
  steed.board(w);
}

void pibbet::take_seat() {
  show(pose::ride, true);
  riding = on_ground = gravity_on = true;
  choose_mask();
}

void pibbet::touch_ride_end(world& /*w*/, ride_end& /*marker*/) {
  if (!riding || ride.ride_eject || ride.exit_burg) return;
  // Only marks the end of the ride. From now on he neither bounces nor jumps at riding speed, but
  // riding itself stays true until dismount.
  ride.ride_eject = true;
  hspeed = 0;
}

void pibbet::set_jump_by_ride() {
  const bool bouncing = riding && !ride.ride_eject;
  jump.jump_speed = bouncing ? jump_state::speed_riding : jump_state::speed_on_foot;
  // Taken away again at each call, since other code, such as sliding on walls, gives it back.
  if (bouncing) can_double_jump = false;
}

void pibbet::bounce_on_mount(world& w) {
  mount* steed = riding && !ride.ride_eject ? w.get(ride.ridden_mount) : nullptr;
  if (steed == nullptr) return;
  take_off();
  leave_ground();
  steed->squash(w);
}

void pibbet::dismount(world& w) {
  mount* steed = w.get(ride.ridden_mount);
  if (steed == nullptr) return;
  riding = ride.ride_eject = ride.no_ground_puffs = false;
  // Lets steer keep the throw alive: with no direction held, the speed fades at launch_decay and
  // not at the much quicker stopping_rate.
  big_launch = true;
  place({steed->x, y - hop_off_lift});
  // Thrown the way he faces, so this needs the shown_right that the ride left behind.
  hspeed = shown_right ? hop_off_speed.x : -hop_off_speed.x;
  vspeed = hop_off_speed.y;
  steed->retire(w, shown_right);
}

void pibbet::pose_on_mount(world& w) {
  if (!riding) return;
  // Standing still keeps the last side. This has to come before match_rider, because the mount may
  // read shown_right from him, as tomatilda does.
  show(pose::ride, hspeed == 0 ? shown_right : hspeed > 0);
  if (mount* steed = w.get(ride.ridden_mount)) steed->match_rider(*this);
}

void pibbet::carry_mount(world& w) {
  // The mount's y goes to his lower edge: at y 100 and a height of 40 it is placed at 120.
  if (mount* steed = riding ? w.get(ride.ridden_mount) : nullptr)
    steed->place({x, y + height() / 2});
}

// On the burger who carries him out of the stage.
void pibbet::ride_out(world& w) {
  if (auto* burger = as<exit_grumblebun>(w.get(goal.goal_instance))) burger->charge(w, *this);
  collide_sideways(w);
}

}  // namespace quorbel
