#include "stage/stage_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/camera_peek_point.h"
#include "stage/camera_zones.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

// The share of the way to its aim that the view goes in a frame.
constexpr double easing_across = 1.0 / 4;
constexpr double easing_down = 1.0 / 8;

constexpr double lead = 4 * speed_scale;  // times the speed of what is followed
constexpr double bubble_rise = 80;

constexpr double shake_power = 5;
constexpr double shake_decay = 0.1;
constexpr double long_shake_value = 0.8;

// Where the view's centre may lie for the view to stay inside `region`. One that is too narrow is
// widened to both sides.
rect centres_within(rect region, const rect& view) {
  const double widening = std::max(0.0, std::ceil((view.width - region.width) / 2));
  return {region.x - widening + view.width / 2, region.y + view.height / 2,
          region.width + 2 * widening - view.width, region.height - view.height};
}

// Should the limits cross, the lower one wins.
double limited(double value, double low, double high) {
  return std::max(std::min(value, high), low);
}

point limited(point at, const rect& to) {
  return {limited(at.x, to.x, to.right()), limited(at.y, to.y, to.bottom())};
}

}  // namespace

void stage_camera::create(world& w) {
  const rect screen = globals(w).screen();
  room_centres_ = centres_within(whole_room(w), screen);
  for (int number = 0; number < region_count; ++number) {
    centres_.at(number) = centres_within(camera_region(w, number), screen);
  }
  camera_number = globals(w).camera_boundary_number;
  eased_ = aim_ = limited(position(), centres_[1]);
  place(eased_);
  publish(w);
}

void stage_camera::step(world& w) {
  const game_globals& g = globals(w);
  if (!g.gameover) {
    if (long_shake) shakeValue = long_shake_value;
    if (g.dialog_box_open) shakeValue = 0;
    eased_.x += (aim_.x - eased_.x) * easing_across;
    eased_.y += (aim_.y - eased_.y) * easing_down;
    if (exit_camera_) {
      aim_ = limited(exit_point_, room_centres_);
    } else if (const auto* hero = w.first<hero_body>()) {
      aim_ = aim_at_hero(w, *hero);
    }
  }
  place(eased_ + jitter(w));
  publish(w);
  shakeValue = at_most(shakeValue, shake_decay) ? 0 : shakeValue - shake_decay;
}

void stage_camera::use_region(world& w, int number) {
  camera_number = globals(w).camera_boundary_number = number;
}

// The look-ahead counts twice: once within the region's bottom and once past it, so that a long
// fall shows what lies below. It never shows what lies below the room.
point stage_camera::aim_at_hero(const world& w, const hero_body& hero) const {
  const instance* peek = globals(w).camera_peek ? w.first<camera_peek_point>() : nullptr;
  const instance& followed = peek != nullptr ? *peek : hero;
  const double lookahead = peek != nullptr ? 0 : hero.lookahead;
  const rect& region = centres_.at(camera_number);

  double down = followed.y + lookahead + (hero.riding ? hero.riding_look_offset : 0);
  down = std::min(down, region.bottom()) + lookahead - (hero.in_bubble ? bubble_rise : 0);
  return {limited(followed.x + followed.hspeed * lead, region.x, region.right()),
          limited(down, region.y, std::max(region.bottom(), room_centres_.bottom()))};
}

// What is on screen can decide what happens, so the shake is a matter of luck.
point stage_camera::jitter(world& w) const {
  if (shakeValue <= 0) return {};
  const double reach = shakeValue * shakeValue * shake_power;
  return {w.luck.real(-reach, reach), w.luck.real(-reach, reach)};
}

// After a death the view stands still, and only the frozen picture shakes on it.
void stage_camera::publish(world& w) const {
  game_globals& g = globals(w);
  g.camerax = x - g.screen_width / 2.0;
  g.cameray = y - g.screen_height / 2.0;
  if (!g.gameover || w.room_frame() == 0) w.view = g.screen();
}

QUORBEL_OBJECT(stage_camera);

}  // namespace quorbel
