#include <array>

#include "enemies/conduct.h"
#include "mechanics/path_mover.h"
#include "mechanics/rotator_rider.h"
#include "mechanics/spare_settings.h"

namespace quorbel {

// Any piece of a snake. A hub's arm can carry one off, though not the rest with it.
struct cupcakes : travelling<cupcakes, hazards>, rotator_rider, spare_settings {
  cupcakes() {
    move_speed = 0.5;
    ease = true;
  }

  static void describe(kind<cupcakes>& k) {
    path_settings(k);
    spare_remote_settings(k);
    spare_flag(k, "rotator_object");
  }

  void step(world& /*w*/) override { ride(*this); }
};
QUORBEL_OBJECT(cupcakes);

struct cupcake_snake_body : object<cupcake_snake_body, cupcakes> {
  static constexpr std::array flavours{"spr_cupcake_snake_body1"_sprite,
                                       "spr_cupcake_snake_body2"_sprite,
                                       "spr_cupcake_snake_body3"_sprite};

  static void describe(kind<cupcake_snake_body>& k) { k.sprite(flavours.front()); }

  void create(world& w) override {
    sprite = flavours.at(w.whimsy.between(0, flavours.size() - 1));
    cupcakes::create(w);
  }

  // The speed and the delay that it has from the head allow for these already.
  path_style travel_style(const world& /*w*/) const override {
    return {.hard_factor = 1, .start_lag = 0, .takes_cue = false};
  }
};
QUORBEL_OBJECT(cupcake_snake_body);

// A head and a row of cupcakes. All run the same path, each a little later, so the snake ripples.
struct cupcake_snake : object<cupcake_snake, cupcakes> {
  static constexpr two_ways head{"spr_cupcake_snake_left"_sprite, "spr_cupcake_snake_right"_sprite};
  static constexpr double ripple = 0.1;  // seconds from one segment to the next

  cupcake_snake() { path_string = path::parse("U5|D5", 2); }

  static void describe(kind<cupcake_snake>& k) {
    k.sprite(head.left).setting("left", &cupcake_snake::left);
    k.setting("length", &cupcake_snake::length, 0, 32);
  }

  void create(world& w) override {
    cupcakes::create(w);
    sprite = head(left);
    for (int i = 1; i <= length; ++i) {
      const point behind{x - toward(left, tile_size * i), y};
      w.create<cupcake_snake_body>(behind, depth, [&](path_mover& segment) {
        segment.path_string = path_string;
        segment.move_speed = move_speed;
        segment.touch_to_start = touch_to_start;
        segment.delay = delay + ripple * i;
      });
    }
  }

  path_style travel_style(const world& /*w*/) const override { return {.takes_cue = false}; }

  bool left = true;
  int length = 5;
};
QUORBEL_OBJECT(cupcake_snake);

}  // namespace quorbel
