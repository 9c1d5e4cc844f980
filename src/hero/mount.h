#pragma once

#include "engine/object.h"

namespace quorbel {

struct hazards;
struct pibbet;

// A big friend who squashes under the hero and springs back. His position is between his feet.
struct springy_friend : object<springy_friend> {
  void on_timer(world& w, timer_id timer) override;
  void squash(world& w);

  bool springing = false;

 protected:
  enum : timer_id { spring_back_timer, first_own_timer };
};

// One who throws up the hero when he falls onto him.
struct bouncer : object<bouncer, springy_friend> {
  static void describe(kind<bouncer>& k);
  void touch(world& w, pibbet& hero);
};

// One who carries the hero, bouncing, from his touch to a ride_end.
struct mount : object<mount, springy_friend> {
  static constexpr int boarding_frames = 12;

  static void describe(kind<mount>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void greet(world& w, pibbet& hero);
  void touch_hazard(world& w, hazards& hazard);

  // The hero has started to climb on.
  virtual void board(world& w);

  // Every frame of the ride.
  virtual void match_rider(const pibbet& rider) = 0;

  // The two ends of a ride, each of which leaves something else in his place.
  void retire(world& w, bool facing_right);
  void collapse(world& w);

 protected:
  enum : timer_id {
    seat_timer = springy_friend::first_own_timer,
    settled_timer,
    first_own_timer,
  };

  // What is left in his place looks like him.
  virtual sprite_id standing_picture(bool facing_right) const = 0;
  virtual sprite_id fallen_picture() const = 0;

 private:
  handle<instance> in_arrow_;
};

// Where a ride ends.
struct ride_end : object<ride_end> {
  static void describe(kind<ride_end>& k);
};

}  // namespace quorbel
