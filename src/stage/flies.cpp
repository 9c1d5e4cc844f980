#include <array>
#include <cmath>

#include "engine/kind.h"
#include "engine/object_type.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/decor.h"
#include "stage/habitat.h"

namespace quorbel {
namespace {

// One of a swarm. It drifts after a target that hops about, or dashes when the swarm is disturbed.
// Its positions are from the swarm's centre.
struct fly {
  static constexpr double hop = 32;
  static constexpr double following = 1.0 / 32;

  void hop_target(random_stream& chance, double range) {
    const point way = polar(1, 90 * chance.between(0, 3));
    if (target.x * way.x + target.y * way.y <= range) target = target + way * hop;
  }

  void dash(double speed) {
    motion = polar(speed, direction_of(at));
    target = at;
  }

  point at;
  point target;
  point motion;
};

// The flies rush out or back in, and then roam further than they did at first.
struct swarm_dash {
  double speed;
  int frames;
  double range_after;
};
constexpr swarm_dash scatter_fly{units(15), 24, 512};
constexpr swarm_dash regroup_fly{-units(6), 42, 256};

sprite_id fly_sprite(const world& w) {
  if (const sprite_id local = habitat_of(w).fly) return local;
  switch (globals(w).stage_type) {
    case theme::temple: return "spr_fly_white"_sprite;
    case theme::jungle: return "spr_firefly"_sprite;
    default: return "spr_fly"_sprite;
  }
}

// Null where flies are tame, or while whoever they mind is absent.
const instance* watched_character(const world& w) {
  const habitat& here = habitat_of(w);
  return here.tame ? nullptr : w.all(find_object_type(here.flies_watch)->key).first();
}

}  // namespace

// A swarm that bursts apart when the hero walks into it, and gathers again when he has gone.
struct flies : object<flies, decor> {
  enum : timer_id { watch_timer, hop_timer, dash_timer, cool_timer };

  static constexpr int watch_period = 12;
  static constexpr int hop_period = 6;
  static constexpr double shy_reach = 100;
  static constexpr int calm_range = 48;

  static void describe(kind<flies>& k) { k.sprite("spr_fly"_sprite).sits(anchor::centre); }

  void create(world& w) override {
    sprite = fly_sprite(w);
    const auto spread = [&w] { return w.whimsy.real(-calm_range, calm_range); };
    for (fly& each : swarm) each.target = {spread(), spread()};
    timers.set(watch_timer, watch_period);
    timers.set(hop_timer, hop_period);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == watch_timer) {
      timers.set(watch_timer, watch_period);
      if (!timers.running(cool_timer)) watch(w);
    } else if (timer == hop_timer) {
      timers.set(hop_timer, hop_period);
      for (fly& each : swarm) each.hop_target(w.whimsy, range);
    } else if (timer == dash_timer) {
      range = latest_dash().range_after;
    }
  }

  const swarm_dash& latest_dash() const { return scattered ? scatter_fly : regroup_fly; }

  void watch(const world& w) {
    if (!dude.assigned()) dude = watched_character(w);
    const instance* hero = w.get(dude);
    if (hero == nullptr) return;
    const bool among = std::abs(hero->x - x) < shy_reach && std::abs(hero->y - y) < shy_reach;
    if (among == scattered) return;
    scattered = among;
    for (fly& each : swarm) each.dash(latest_dash().speed);
    timers.set(dash_timer, latest_dash().frames);
    timers.set(cool_timer, seconds(1));
  }

  void step(world& /*w*/) override {
    const bool dashing = timers.running(dash_timer);
    for (fly& each : swarm) {
      each.at = each.at + (dashing ? each.motion : (each.target - each.at) * fly::following);
    }
  }

  void draw(const world& /*w*/, canvas& c) const override {
    double beat = frame;
    for (const fly& each : swarm) c.sprite(sprite, ++beat, position() + each.at);
  }

  std::array<fly, 8> swarm;
  handle<instance> dude;  // whom they watch
  double range = calm_range;
  bool scattered = false;
};
QUORBEL_OBJECT(flies);

}  // namespace quorbel
