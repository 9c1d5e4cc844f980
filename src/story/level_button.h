#pragma once

#include <string>

#include "engine/object.h"

// What the framed pages of levels are made of: the buttons with their best-time tags, the badges
// that phones show over them, the arrows to the next page, and the phone's timer and panic buttons
// with the total time beside them.

namespace quorbel {

struct timer_wrap;

struct level_button : object<level_button> {
  static void describe(kind<level_button>& k);
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // Its look, by whether it is open and selected; on first call, its badges and its tag.
  void refresh_level_button(world& w);

  int level_number = 0;
  bool selected = false;
  bool boss_level = false;
  bool badges_done = false;
  handle<timer_wrap> tag;
};

// Its level's best time, shown on phones in timer mode.
struct timer_wrap : object<timer_wrap> {
  static void describe(kind<timer_wrap>& k);
  void draw(const world& w, canvas& c) const override;
  void load_button_best_time(world& w);

  int level_number = 1;
  std::string time;
};

// Won, on a phone.
struct mob_star_badge : object<mob_star_badge> {
  static void describe(kind<mob_star_badge>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool going_down = true;
};

struct mob_star_badge_empty : object<mob_star_badge_empty> {
  static void describe(kind<mob_star_badge_empty>& k);
};

struct mob_completed_badge : object<mob_completed_badge> {
  static void describe(kind<mob_completed_badge>& k);
};

// Sways toward the page it leads to.
struct prev_arrow : object<prev_arrow> {
  static void describe(kind<prev_arrow>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  double lean = -16;  // the next sway
};

struct next_arrow : object<next_arrow, prev_arrow> {
  static void describe(kind<next_arrow>& k);
  void create(world& w) override;
};

// The phone's switches. Each shows its state; frame 1 is pressed.
struct time_button : object<time_button> {
  static void describe(kind<time_button>& k);
  void draw(const world& w, canvas& c) const override;
  void show(bool on) { sprite = on ? "spr_time_button_on"_sprite : "spr_time_button_off"_sprite; }
};

struct panic_button : object<panic_button> {
  static void describe(kind<panic_button>& k);
  void draw(const world& w, canvas& c) const override;
  void show(bool on) { sprite = on ? "spr_panic_button_on"_sprite : "spr_panic_button_off"_sprite; }
};

// The sum of the best times, beside the phone's timer button, in timer mode.
struct total_time : object<total_time> {
  static void describe(kind<total_time>& k);
  void draw(const world& w, canvas& c) const override;

  std::string total_time_string;
};

}  // namespace quorbel
