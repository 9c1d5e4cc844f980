// What a stage's theme adds to its air: clouds, snow, leaves, ripples and light.

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "stage/habitat.h"
#include "stage/leaf.h"
#include "stage/scenery.h"
#include "stage/sea_light_fade.h"
#include "stage/wave_pass.h"

namespace quorbel {
namespace {

constexpr int first_snow_frames = 42;
constexpr int snow_period = 30;
constexpr int first_leaf_frames = 36;
constexpr int falling_leaf_period = 96;
constexpr int blown_leaf_period = 36;

}  // namespace

// One stands in every stage, after the stage controller.
struct weather : object<weather, decor> {
  enum : timer_id { snow_timer, leaf_timer };

  static constexpr int strongest_wind = 12;

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void let_it_snow(world& w);
  void drop_leaves(world& w);
  void blow_leaves(world& w);

  // The wind: a random walk from -12 to 12, negative to the left. Flakes read it when their timer
  // runs out.
  int snow_speed = 0;
};
QUORBEL_OBJECT(weather);

// It takes the wind of the moment at which it is a second old, and keeps it.
struct snow_flake : object<snow_flake, decor> {
  enum : timer_id { wind_timer };

  void create(world& w) override {
    sprite = w.whimsy.one_in(2) ? "spr_snow_flake2"_sprite : "spr_snow_flake"_sprite;
    vspeed = units(3.2);
    if (!habitat_of(w).windless) timers.set(wind_timer, seconds(1));
  }

  void on_timer(world& w, timer_id /*timer*/) override {
    // The factor lies between 0.32 and 0.4, so that flakes of one age do not move in step. A wind
    // of 12 gives an hspeed of 3.84 to 4.8.
    const double speed_multiplier = w.whimsy.between(8, 10) / 10.0 * 0.4;
    if (const auto* sky = w.first<weather>()) hspeed = sky->snow_speed * speed_multiplier;
  }

  void step(world& w) override {
    // Flakes start above the view and partly beside it, so the sides count only once y is past 0.
    // Before that, a flake outside the room may still be blown in.
    if (y > 0 && (y > w.room().height || x < -tile_size || x > w.room().width)) w.remove(*this);
  }
};
QUORBEL_OBJECT(snow_flake);

void weather::create(world& w) {
  const theme type = globals(w).stage_type;
  // Clouds come with every theme; the switch adds the rest.
  drift_clouds(w);
  switch (type) {
    case theme::snow: timers.set(snow_timer, first_snow_frames); break;
    case theme::forest:
    case theme::jungle:
    case theme::meadow: timers.set(leaf_timer, first_leaf_frames); break;
    case theme::desert: w.create<heat_shader>({}, layers::backdrops); break;
    case theme::sea:
      w.create<sea_shader>({}, layers::backdrops);
      w.create<sea_light_fade>({}, layers::effects);
      break;
    default: break;
  }
}

void weather::on_timer(world& w, timer_id timer) {
  if (timer == snow_timer) {
    let_it_snow(w);
  } else if (globals(w).stage_type == theme::meadow) {
    blow_leaves(w);
  } else {
    drop_leaves(w);
  }
}

void weather::let_it_snow(world& w) {
  // Set again at each call, since this timer alone keeps the snow going.
  timers.set(snow_timer, snow_period);
  if (w.whimsy.one_in(2)) {
    // The wind changes by 1 on about half the calls, so it needs at least 12 of them, 360 frames,
    // to go from calm to full strength.
    snow_speed += w.whimsy.one_in(2) ? 1 : -1;
    snow_speed = std::clamp(snow_speed, -strongest_wind, strongest_wind);
  }
  const game_globals& g = globals(w);
  for (int flakes = w.whimsy.between(1, 4); flakes > 0; --flakes) {
    // The range reaches half a screen past both sides, -320 to 960 from the camera at a width of
    // 640, so that wind can carry flakes in. The spread in height keeps them from arriving in one
    // row.
    w.create<snow_flake>({g.camerax + w.whimsy.between(-g.screen_width / 2, g.screen_width * 3 / 2),
                          g.cameray - 16 - w.whimsy.between(0, g.screen_height)},
                         layers::front_top);
  }
}

void weather::drop_leaves(world& w) {
  timers.set(leaf_timer, falling_leaf_period);
  // About every second call drops nothing, which makes one leaf in 192 frames on average. The
  // timer is set first, so a skipped leaf does not end the fall.
  if (w.whimsy.one_in(2)) return;
  const game_globals& g = globals(w);
  auto& falling = w.create<leaf>({g.camerax + w.whimsy.between(0, g.screen_width - tile_size),
                                  g.cameray - w.whimsy.between(0, 64)},
                                 layers::instances);
  if (g.stage_type == theme::forest) {
    falling.sprite = g.alt_pal ? "spr_leaf_forest_alt"_sprite : "spr_leaf"_sprite;
  } else if (g.alt_pal) {
    falling.sprite = "spr_jungle_leaf_alt"_sprite;
  }
}

void weather::blow_leaves(world& w) {
  timers.set(leaf_timer, blown_leaf_period);
  const game_globals& g = globals(w);
  // A draw of 0 skips the loop, so some calls blow no leaf.
  for (int leaves = w.whimsy.between(0, 2); leaves > 0; --leaves) {
    // Leaves start up to 64 pixels beyond the right edge, and not in the lowest 96 pixels of the
    // view.
    auto& blown = w.create<leaf>({g.screen().right() + w.whimsy.between(0, 64),
                                  g.cameray + w.whimsy.between(0, g.screen_height - 96)},
                                 layers::front_top);
    if (g.alt_pal) blown.sprite = "spr_meadow_leaf_alt"_sprite;
  }
}

}  // namespace quorbel
