#pragma once

#include "stage/families.h"

namespace quorbel {

// How every crate moves: it falls, lands, rides platforms and slides until something is in its way.
struct crate_body : object<crate_body, platforms> {
  void create(world& w) override;

  // The hero's shove. It meets what is in the way at once, so it is safe before or after the
  // crate's own step, as writing `hspeed` is not.
  void push(const world& w, double speed);

  bool can_make_noise = false;      // it thuds when it lands, until it lands from a ride
  bool stay_above_start_y = false;  // a platform never takes it lower than where it began

  bool on_ground = true;
  bool blocked_left = false;  // by a wall or a platform; tiles only stop it
  bool blocked_right = false;

 protected:
  // One frame of all that.
  void move(world& w);

  void stop_riding_for_good();

  point start_;
  bool weightless_ = false;
  // One day's rule: ledges do not hold it, and no platform draws it on.
  bool lands_loosely_ = false;

 private:
  // What held it up in one step.
  struct footing {
    bool ground = false;
    bool tile = false;
    bool platform = false;
  };

  void fall(const world& w);
  bool land_on_tiles(const world& w);
  bool land_on_things(const world& w);
  bool board_platform(const world& w);
  void stop_at_sides(const world& w);
  void close_in(const instance& obstacle, int dx, int dy);
  void note_footing(world& w, footing now);
  void ride(const world& w, bool on_tile);

  handle<platforms> current_platform_;
  double platform_pos_x_ = 0;
  double ground_y_ = 0;
  int platform_release_delay_ = 0;
  bool on_platform_ = false;
  bool hit_stop_ = false;
  bool just_made_ = true;
};

}  // namespace quorbel
