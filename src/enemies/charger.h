#pragma once

#include <cstdint>

#include "enemies/conduct.h"

namespace quorbel {

struct flippers;
struct hero_body;
struct huge_crate;
struct quicksand_area;

struct charger_looks {
  two_ways idle;
  two_ways wandering;
  two_ways running;
  two_ways knocked_out;
};

// Waits or wanders until she spots the hero, then runs at him, trailing hearts. She skids to turn,
// bounces off walls, sinks in quicksand, and is knocked out by whatever would kill him.
// Her mind is in charger.cpp, and her dealings with solid things in charger_footing.cpp.
struct charger : object<charger, hazards> {
  static constexpr double brisk = units(5);  // faster than this, she raises dust and thuds
  static constexpr int front_depth = -1;

  static void describe(kind<charger>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

  // Thrown up and back, to fall through everything and out of the view.
  void knock_out(world& w);

  bool wait = false;
  bool can_give_up = false;
  bool face_left = false;
  double range = 200;

  bool charging = false;
  bool dead = false;

 protected:
  virtual const charger_looks& looks() const = 0;
  virtual bool hangs_in_air(const world& /*w*/) const { return false; }

  // A small one stands on platforms, and stops at blockers and falling blocks.
  virtual bool small() const = 0;

 private:
  // clang-format off
  enum : timer_id {
    look_timer, set_off_timer, pursuit_timer, skid_timer, heart_timer, stun_timer,
  };
  // clang-format on
  enum class pose : std::uint8_t { idle, wandering, running };

  void show(pose what, bool left);
  void sound(world& w, sound_id effect) const;
  bool within(const hero_body& hero, double across, double beyond) const;

  void look_out(world& w);
  void spot(world& w, const hero_body& hero);
  void review_pursuit(world& w);
  void skid(world& w, bool to_left);
  void float_heart(world& w);
  void come_round();

  void fall(const world& w);
  void settle_in_quicksand(world& w);
  void wander_on(const world& w);
  void speed_up();

  void touch_hazard(world& w, hazards& other);
  void touch_crate(world& w, huge_crate& crate);
  void touch_quicksand(world& w, quicksand_area& sand);
  void touch_flipper(world& w, flippers& flipper);

  void keep_footing(world& w);
  bool meet_floor_and_ceiling(world& w);
  bool land_on_platform(const world& w);
  int meet_walls(const world& w);
  void rebound(world& w, bool wall_on_left, bool on_ground);
  void queue_behind(const instance* sister);
  void stop_if_blocked();

  double charge_speed_ = units(18);
  double quicksand_y_ = 0;
  int give_up_ = 0;       // reviews that have found him far away
  int blocked_side_ = 0;  // where a sundae is in her way: -1, 1 or neither
  pose pose_ = pose::idle;
  bool looks_left_ = true;
  bool going_left_ = false;
  bool wander_ = false;
  bool on_screen_ = false;  // as of her last look
  bool has_looked_ = false;
  bool bounce_ = false;
  bool touched_quicksand_ = false;
  bool in_quicksand_ = false;
};

}  // namespace quorbel
