/*
 * Makes boulders at the beat kept by periodic_spawner and hands each one this generator's rolling
 * orders.
 */
#include "hazards/boulder_generator.h"

#include "engine/world.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double hard_frequency = 0.9;
constexpr double eager_hard_frequency = 0.6;
constexpr double throw_speed = units(140);

}  // namespace

boulder_generator::boulder_generator() {
  frequency = 6;
  ground_speed = 25;
}

void boulder_generator::describe(kind<boulder_generator>& k) {
  k.sprite("spr_boulder_generator"_sprite).depth(layers::back_instances);
  spawner_settings(k);
  k.setting("ground_go_left", &rolling_orders::ground_go_left);
  k.setting("ground_go_right", &rolling_orders::ground_go_right);
  k.setting("ground_speed", &rolling_orders::ground_speed, 0, 100);
  k.setting("slow_speed", &rolling_orders::slow_speed, 0, 100);
  k.setting("middle_bottom", &rolling_orders::middle_bottom);
}

void boulder_generator::create(world& w) {
  // Scaled before the base's create() runs, so that it finds the final beat: a factor of 0.6 turns
  // 6 into 3.6.
  frequency *=
      hard_factor(w, today_has(w, quirk::eager_boulders) ? eager_hard_frequency : hard_frequency);
  periodic_spawner::create(w);
}

void boulder_generator::spawn_boulder(world& w) const {
  auto& stone = w.create<boulder>(centre(), depth);
  // The cast limits the copy to the orders; the stone keeps its own place, speed and state.
  static_cast<rolling_orders&>(stone) = *this;
  if (on_trigger) {
    // Negative is up: about 24.5 pixels a frame, which the boulder's gravity uses up in some 42
    // frames.
    stone.vspeed = -throw_speed;
    play_sound(w, "snd_screech"_sound);
  }
}

QUORBEL_OBJECT(boulder_generator);

}  // namespace quorbel
