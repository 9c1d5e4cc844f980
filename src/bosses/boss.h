#pragma once

#include <string_view>

#include "enemies/conduct.h"
#include "frame/rumble.h"
#include "stage/conversation.h"

namespace quorbel {

struct hero_body;
struct lock_key;

// What sets one boss apart from the others before its fight, and the numbers that its fight
// starts from. Each boss keeps one of these as a constant.
struct boss_values {
  int number = 1;  // 1 to 15: its conversation flag and its speaker id, "boss1" and on
  int health = 3;
  int hard_health = 3;
  double walk_speed = 12;  // units
  double hard_walk_factor = 1;

  // Its half of the conversation is every second paragraph: the hero speaks first.
  std::string_view talk;

  // Bosses 6 to 15 fight the possum without a word; the others hear it out.
  bool talks_to_possum = true;

  // It waits until the hero has picked himself up from his landing before it speaks.
  bool waits_for_landing = false;
};

// How a key that a boss leaves comes out.
enum class key_entrance : std::uint8_t {
  bobbing,  // it bobs where it is made, at once
  rising,   // it rises two tiles and a half, then bobs
  still,    // it waits where it is made, then bobs
};

// The frame that every boss shares: it waits for the hero to come down to its floor, talks once,
// fights until its health runs out, and leaves a key. Everything that a boss does in its fight is
// its own, in fight(); the frame offers the pieces of a hit and of a death.
//
// A boss numbers its own timers from first_boss_timer, and its on_timer() hands the others on.
struct boss : object<boss, hazards>, dialog_listener {
  enum : timer_id { entry_timer, start_timer, flash_timer, recover_timer, first_boss_timer };

  static constexpr double entry_reach = 64;  // how far above its top the hero may stand unseen
  static constexpr double entry_frames = 42;
  static constexpr double start_frames = 12;
  static constexpr double flash_frames = 12;
  static constexpr double recover_frames = 60;
  static constexpr double hurt_shake = 2.6;
  static constexpr double death_shake = 2.6;

  static void describe(kind<boss>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  bool deadly() const override { return !dead; }

  // The conversation is over, or was never needed: the fight starts 12 frames from now.
  void start_boss_fight();
  void dialog_closed(world& w) override;

  // A key of number 0 at the middle of `remains` (less half a key): the way out of the arena.
  // Remains that outlive their boss make it too.
  // Some bosses measure down from the top by the width, not the height.
  static lock_key& leave_key(world& w, const instance& remains, key_entrance entrance,
                             bool measures_down_by_width = false);

  int boss_health = 3;
  double walk_speed = 0;  // pixels a frame
  double starting_y = 0;  // its floor line
  bool has_entered = false;
  bool ready_to_talk = false;
  bool dialog_complete = false;
  bool go = false;
  bool hurt = false;
  bool dead = false;
  bool flash_white = false;
  bool face_left = true;

 protected:
  virtual const boss_values& values() const = 0;

  // The first move of its fight.
  virtual void begin_fight(world& w) = 0;

  // Every frame from the start of its fight, after the frame's own work.
  virtual void fight(world& /*w*/) {}

  // Its hurt look, when it has one, and the cry that it gives with it.
  virtual sprite_id hurt_look() const { return sprite; }
  virtual sound_id scream() const { return {}; }

  // The recovery timer of the frame's own reaction has run out.
  virtual void recover(world& /*w*/) { hurt = false; }

  // The start of every hit: `hurt` is set, it yelps and flashes, and its health falls by one.
  // Gives whether that was its last.
  bool take_hit(world& w, bool rumbles = true);

  // The rest of the frame's reaction to a hit that leaves it standing: a shake, its hurt look and
  // a thud, and 60 frames later recover().
  void reel(world& w);

  // The start of its death: it stops, and every boss button sinks for good.
  void die(world& w);

  // The frame's own end, for a boss that leaves its remains where it stands: a thud and its cry, a
  // shake, and it is gone.
  template <class Remains>
  Remains& turn_into_remains(world& w) {
    Remains& remains = w.create<Remains>(position(), depth);
    vanish(w);
    return remains;
  }

  // The Big Thud on the hero's side of it.
  void thud_rumble(world& w) const;

  hero_body* hero(world& w) const;
  const hero_body* hero(const world& w) const;

 private:
  void vanish(world& w);
  void watch_for_entry(world& w);
  void open_talk(world& w);
};

// Every boss button of the room goes down 32 pixels and stays there: the fight is over.
void sink_boss_buttons(world& w);

// Sets `disable` on every boss button, or clears it.
void hold_boss_buttons(world& w, bool held);

}  // namespace quorbel
