/*
 * Shoots flames at an unseen target that sweeps to and fro across the nozzle's way. The nozzle's
 * timers fire the flames and switch the stream off and on, and each timer is set anew when it runs
 * out. A flame takes its destination at launch and does not follow the target afterwards, so the
 * moving target spreads the stream. From then on the flame looks after its own size and end.
 */
#include "frame/globals.h"
#include "hazards/bursting_hazards.h"
#include "hazards/nozzles.h"
#include "mechanics/danger_doors.h"

namespace quorbel {

// The unseen point at which a flamethrower aims.
struct flamethrower_target : travelling<flamethrower_target> {};
QUORBEL_OBJECT(flamethrower_target);

// Swells as it flies, hangs a moment and dwindles away, unless it bursts on something first.
struct flamethrower_flame2 : object<flamethrower_flame2, bursting_hazards> {
  // The flight ends at frame 36 and the swelling at 42, so the flame hangs for 6 frames. With 6
  // more to dwindle, it lasts 48 at most.
  static constexpr double flight_frames = 36;
  static constexpr double swelling_frames = 42;
  static constexpr double dwindling_frames = 6;
  static constexpr double first_scale = 0.7;
  static constexpr double full_scale = 1.2;

  enum : timer_id { end_timer, dwindle_timer };

  static void describe(kind<flamethrower_flame2>& k) { k.sprite("spr_flamethrower_flame2"_sprite); }

  void create(world& w) override {
    resize(w, first_scale, full_scale, swelling_frames);
    timers.set(dwindle_timer, swelling_frames);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == end_timer) {
      w.remove(*this);
    } else {
      resize(w, 1, 0, dwindling_frames);
      timers.set(end_timer, dwindling_frames);
    }
  }

  void resize(world& w, double from, double to, double frames) {
    xscale = yscale = from;
    w.tweens.scale_to(*this, {to, to}, frames, curve::quad_in_out);
  }

  void step(world& w) override {
    // Walls don't count while the flame still touches a nozzle, or one mounted against a wall
    // would burst its own flames. A centre inside something solid bursts it even there.
    if (w.solid_at(x, y) || (w.overlaps<walls>(*this) && !w.overlaps<nozzles>(*this)) ||
        w.overlaps<platforms>(*this) || w.overlaps<danger_door>(*this)) {
      burst_projectile(w);
    }
  }

  void burst_projectile(world& w) override {
    if (on_screen(w, *this)) send_smoke(w, position(), "spr_puff_smoke2"_sprite);
    w.remove(*this);
  }
};
QUORBEL_OBJECT(flamethrower_flame2);

// Hoses a stream of flames at its target. It may switch itself off and on.
struct flamethrower : object<flamethrower, nozzles> {
  static constexpr double frames_per_volley = 30;  // a volley is a flame for each tile of `length`
  static constexpr double start_lag = 0.1;         // seconds

  enum : timer_id { shot_timer = first_free_timer, toggle_timer };

  double toggle_time = 0;  // seconds on, and as many off; at 0 it is always on
  bool off = false;
  handle<flamethrower_target> target;

  static void describe(kind<flamethrower>& k) {
    // A negative time acts like 0, since create sets the toggle timer only for a positive one.
    k.sprite("spr_flamethrower"_sprite).setting("toggle_time", &flamethrower::toggle_time, -60, 60);
  }

  std::string_view fault_in_settings() const override {
    // create and on_timer divide by the length.
    return length < 1 ? "its length must be at least 1" : "";
  }

  void create(world& w) override {
    nozzles::create(w);
    // Must come before the target is created, because set_sweep hands it the path planned here.
    plan_sweep(length);
    // Facing left with a length of 5, this is (-20, 16), so the target starts 100 pixels to the
    // left and 80 down, then sweeps up.
    const point start = unit_step(facing) * reach_per_tile + unit_across(facing) * sweep_per_tile;
    target = w.create<flamethrower_target>(position() + start * length, depth,
                                           [&](path_mover& aim) { set_sweep(aim); });
    if (set_path && move_speed > 0 && !touch_to_start && !rotator_object) delay += start_lag;
    // The delay, lag included, puts off only the first switch: a toggle_time of 2 with no delay
    // set may switch after 2.1 seconds, then every 2.
    if (toggle_time > 0) timers.set(toggle_timer, seconds(toggle_time + delay));
    timers.set(shot_timer, frames_per_volley / length);
  }

  void on_timer(world& w, timer_id timer) override {
    nozzles::on_timer(w, timer);
    if (timer == shot_timer) {
      // A length of 5 gives a flame every 6 frames. The timer runs on while the nozzle is off,
      // which keeps the rhythm.
      timers.set(shot_timer, frames_per_volley / length);
      if (!off) shoot(w);
    } else if (timer == toggle_timer) {
      timers.set(toggle_timer, seconds(toggle_time));
      off = !off;
    }
  }

  void shoot(world& w) const {
    const auto& flame = w.create<flamethrower_flame2>(position(), depth + 1);
    w.tweens.move_to(flame, aim_point(w), flamethrower_flame2::flight_frames, curve::quad_out);
  }

  void end_step(world& w) override { angle = direction_of(aim_point(w) - position()); }

  point aim_point(const world& w) const {
    const instance* aim = w.get(target);
    // With its target gone, the nozzle aims at its own position.
    return aim != nullptr ? aim->position() : position();
  }
};
QUORBEL_OBJECT(flamethrower);

}  // namespace quorbel
