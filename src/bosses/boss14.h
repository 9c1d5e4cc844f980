#pragma once

#include "bosses/boss.h"
#include "bosses/bursting_remains.h"
#include "enemies/bouncing_gib.h"
#include "mechanics/path_mover.h"

namespace quorbel {

struct big_crate;
struct still_liquids;

// An unseen point that one of the worm's parts rides on: the part's path moves one of these up and
// down, its turns move another across, and the part takes its height from the first and its place
// along the beach from the second.
struct boss14_tweener : object<boss14_tweener> {
  static void describe(kind<boss14_tweener>& k);
};

// What the head and each piece of the body of Lugsworth have alike: they bob on the head's path,
// each a little after the one before it, and every ten seconds the whole worm swaps itself end for
// end over four, each part sliding to its mirror image about the middle one.
class worm_part : public path_mover {
 public:
  static constexpr double spacing = 72;  // from one part to the next, head first
  static constexpr double turn_seconds = 10;
  static constexpr double turn_frames = 240;
  static constexpr double start_lag = 0.1;  // seconds, on each part's own delay
  static constexpr int middle_part = 4;     // of seven, which never moves in a turn
  static constexpr int last_turning_part = 7;

  int number = 1;  // 1 for the head, then 2 and on down the body
  bool left = true;
  double turn_delay = turn_seconds;
  double tracker_x_speed = 0;

  // How far this part slides in its next turn; to the right is positive.
  double turn_shift() const;

 protected:
  // Its two carriers, where it stands.
  void make_carriers(world& w, const instance& self);
  void drop_carriers(world& w) const;

  // The fight is on: its first step comes after its delay, its first turn ten seconds on.
  void set_off(instance& self, timer_id turn_timer);
  void turn(world& w, instance& self, timer_id turn_timer);

  // At the end of every frame it stands where its carriers are.
  void follow_carriers(const world& w, instance& self);

  instance& path_carrier(world& w, instance& self) override;

 private:
  handle<boss14_tweener> tweener_;
  handle<boss14_tweener> xtweener_;
};

// Lugsworth, a lugworm lifeguard who nodded off on his beach after lunch one August and has not
// stirred since: a head in a lifeguard's cap and a whistle on a cord, and six rings of sandy body
// behind it. Once he is up he bobs the whole beach, a wave running down him, and every ten seconds
// swaps ends. He has no attack, but all of him is in the way. Only barrels hurt him: the arena's
// generators drop one at a time, from the left and the right in turn, and whatever becomes of it
// (on him, into the sink, or on him while he still smarts from the last) calls the next. Five hits
// in either mode, each making him bob quicker; then he comes apart from the head down.
struct boss14 : object<boss14, boss>, worm_part {
  enum : timer_id {
    path_timers = boss::first_boss_timer,
    turn_timer = path_timers + path_mover::first_free_timer,
    snore_timer,
  };

  static constexpr double hurt_frames = 120;
  static constexpr double snore_frames = 42;
  static constexpr int snore_depth = -4;
  static constexpr double snore_inset = 12;  // left of his middle
  static constexpr double hard_speed_factor = 0.75;
  static constexpr double speed_up = 0.03;  // seconds a tile, at each hit
  static constexpr double barrel_lag = 6;   // frames from the call to the drop

  boss14();

  static void describe(kind<boss14>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;
  void on_removed(world& w) override;

  // A barrel has met him or his body. It is gone whatever comes of it.
  void hurt_boss14(world& w, big_crate& barrel);

  // The other side's generators drop the next barrel.
  void call_next_barrel(world& w);

  int length = 6;
  bool snore = false;
  bool crate_left = false;  // the side that dropped the last barrel

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  sprite_id hurt_look() const override;
  sound_id scream() const override;
  void recover(world& w) override;

 private:
  void touch_barrel(world& w, big_crate& barrel);
  void wake();
  void snore_on(world& w);
  void reel_and_speed_up(world& w);
  void come_apart(world& w);
  sprite_id facing_look() const;

  // A barrel that went for nothing calls the next, unless one is still about or on its way.
  void keep_barrels_coming(world& w, const big_crate& spent);
};

// One ring of his body.
struct boss14_body : object<boss14_body, hazards>, worm_part {
  enum : timer_id { turn_timer = path_mover::first_free_timer, flash_timer };

  static constexpr double flash_frames = 12;

  static void describe(kind<boss14_body>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void on_removed(world& w) override;

  void set_off() { worm_part::set_off(*this, turn_timer); }
  void flash();
  void show_hurt(bool hurting);
  sprite_id hurt_look() const;

  // He is beaten: the ring becomes its remains, which go off in their turn.
  void kill_boss14_segment(world& w);

  bool flash_white = false;

 private:
  void touch_barrel(world& w, big_crate& barrel);
  int ring() const;  // which of the three rings it is dressed as, or -1 for the plain one

  sprite_id normal_look_;
};

// His head as he comes apart: it flashes, and a second later bursts and leaves the key.
struct boss14_dead : object<boss14_dead, bursting_remains> {
  static constexpr int gib_count = 8;
  static constexpr int gib_spread = 60;  // to the right of it
  static constexpr int gib_drop = 40;    // below its top

  static void describe(kind<boss14_dead>& k);

  void create(world& w) override;

 protected:
  bool key_by_width() const override { return false; }
  void scatter(world& w) override;
};

// A ring of his body as he comes apart: it goes off a little after the one before it.
struct boss14_body_dead : object<boss14_body_dead, bursting_remains> {
  static void describe(kind<boss14_body_dead>& k);

  double delay = 0;  // seconds: the ring's own, after the head's second

 protected:
  double burst_frames() const override;
  bool leaves_key() const override { return false; }
  void scatter(world& w) override;
};

// A lump of sandy worm. It splashes once in the sea.
struct boss14_gibs : object<boss14_gibs, bouncing_gib> {
  static void describe(kind<boss14_gibs>& k);

 private:
  void touch_liquid(world& w, still_liquids& liquid);
};

// Where his remains throw their lumps.
void scatter_worm_gibs(world& w, const instance& remains);

}  // namespace quorbel
