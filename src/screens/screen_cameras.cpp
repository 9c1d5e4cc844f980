/*
 * Aims the view and publishes its corner through look_at; the overworld camera adds a shake to the
 * view alone, by carrying each frame's jolt in its own position until the next step.
 */
#include "screens/screen_cameras.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr double shake_power = 5;
constexpr double shake_decay = 0.1;

}  // namespace

void title_camera::look_at(world& w, point centre) {
  game_globals& g = globals(w);
  g.camerax = centre.x - g.screen_width / 2.0;
  g.cameray = centre.y - g.screen_height / 2.0;
  w.view = g.screen();
}

point title_camera::shake(world& w) {
  if (shakeValue == 0) return {};
  // The reach falls with the square: 5 either way at a shakeValue of 1, but 1.25 at 0.5.
  const double reach = shakeValue * shakeValue * shake_power;
  // Ends on exactly 0, which the tests for a shake compare with.
  shakeValue = at_most(shakeValue, shake_decay) ? 0 : shakeValue - shake_decay;
  return {w.whimsy.real(-reach, reach), w.whimsy.real(-reach, reach)};
}

void overworld_camera::create(world& w) {
  rest = position();
  look_at(w, rest);
}

void overworld_camera::step(world& w) {
  // Rest follows the position, and so a tween, only while nothing shakes.
  if (shakeValue == 0) rest = position();
  const point jolt = position() - rest;
  look_at(w, rest);
  w.view.x += jolt.x;
  w.view.y += jolt.y;

  // The last jolt is left out, or the camera would take it for its new place of rest.
  const point next_jolt = shake(w);
  place(shakeValue == 0 ? rest : rest + next_jolt);
}

QUORBEL_OBJECT(title_camera);
QUORBEL_OBJECT(overworld_camera);

}  // namespace quorbel
