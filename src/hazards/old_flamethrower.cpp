#include "engine/world.h"
#include "frame/layers.h"
#include "hazards/nozzles.h"
#include "stage/families.h"

namespace quorbel {

// Drawn behind all the flames of a chain, so that together they have a single outline.
struct flamethrower_flame_outline : object<flamethrower_flame_outline> {
  static void describe(kind<flamethrower_flame_outline>& k) {
    k.sprite("spr_flamethrower_flame_outline"_sprite);
  }
};
QUORBEL_OBJECT(flamethrower_flame_outline);

// One link of the chain. It passes through everything.
struct flamethrower_flame : travelling<flamethrower_flame, hazards> {
  double spread = 0;
  handle<flamethrower_flame_outline> outline;

  static void describe(kind<flamethrower_flame>& k) {
    path_settings(k.sprite("spr_flamethrower_flame"_sprite));
  }

  path_style travel_style(const world& /*w*/) const override { return {.stride = spread}; }

  void create(world& w) override {
    travelling::create(w);
    outline = w.create<flamethrower_flame_outline>(position(), layers::back_instances);
  }

  void end_step(world& w) override {
    if (instance* behind = w.get(outline)) {
      behind->place(position());
      behind->frame = frame;
    }
  }

  void on_removed(world& w) override { w.remove(outline); }
};
QUORBEL_OBJECT(flamethrower_flame);

struct old_flamethrower_flame715 : object<old_flamethrower_flame715, flamethrower_flame> {};
QUORBEL_OBJECT(old_flamethrower_flame715);

// Holds a chain of flames that lashes to and fro, each a little later than the one before. To a
// side, `facing` names the wall that it stands on: the chain points the other way.
struct old_flamethrower714 : object<old_flamethrower714, nozzles> {
  static constexpr by_heading<sprite_id> looks{
      "spr_flamethrower_left"_sprite, "spr_flamethrower_right"_sprite, "spr_flamethrower_up"_sprite,
      "spr_flamethrower_down"_sprite};
  static constexpr int sweep_tiles = 10;
  static constexpr double pivot = 0.9;         // the place in the chain that would not move
  static constexpr double lag_per_link = 0.1;  // seconds
  static constexpr double smoke_interval = 12;

  enum : timer_id { smoke_timer = first_free_timer };

  static void describe(kind<old_flamethrower714>& k) { spare_flag(k.sprite(looks.left), "left"); }

  void create(world& w) override {
    nozzles::create(w);
    sprite = looks[facing];
    plan_sweep(sweep_tiles);
    for (int link = 1; link <= length; ++link) add_link(w, link);
    timers.set(smoke_timer, smoke_interval);
  }

  void add_link(world& w, int link) const {
    const point outward = unit_step(facing) * (sideways(facing) ? -1 : 1);
    const point offset =
        outward * (reach_per_tile * link) + unit_across(facing) * (sweep_per_tile * (link - pivot));
    w.create<flamethrower_flame>(position() + offset, depth, [&](flamethrower_flame& flame) {
      set_sweep(flame);
      flame.delay = lag_per_link * link;
      flame.spread = (link - pivot) / sweep_tiles;
    });
  }

  void on_timer(world& w, timer_id timer) override {
    nozzles::on_timer(w, timer);
    if (timer != smoke_timer) return;
    send_smoke(w, position(), "spr_puff_smoke"_sprite);
    timers.set(smoke_timer, smoke_interval);
  }
};
QUORBEL_OBJECT(old_flamethrower714);

}  // namespace quorbel
