#pragma once

#include <string>
#include <vector>

#include "screens/screen_cameras.h"

// The room `Ending`: a long climb from the sea bed to the surface, where the family bobs up and is
// fetched home. One of three controllers runs it; docs/objects/endings.md tells them apart.

namespace quorbel {

// The sea's surface. Its y is the water line, and the camera climbs until its box's bottom edge
// is at the bottom of the view.
struct ending_water : object<ending_water> {
  static void describe(kind<ending_water>& k);
};

// Climbs the room at a steady pace until the water is at the bottom of the view. There the hero
// and the children bob up, a helicopter comes down for them and the camera climbs to meet it.
class ending_camera : public object<ending_camera, title_camera> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw_overlay(const world& w, canvas& c) const override;

  // A star for the possum high above. Once only; no scene asks for it yet.
  void show_possum_star(world& w);

  point rest;
  double end_target = 0;
  int birds_count = 0;
  bool birds_go = false;
  bool birds_go_2 = false;
  bool at_end = false;
  bool at_end2 = false;
  bool up = false;
  handle<instance> chopper;

 private:
  void let_birds_loose(world& w);
  void release_bird(world& w);
  void arrive(world& w);
  void call_helicopter(world& w);
};

// The closing word, dropped into the view by whichever finale plays: E at once, then N and D, the
// bars and the title screen. The owner numbers the word's timers from `first`.
struct end_word {
  enum step : int { n, d, bars, leave, steps };

  static constexpr double n_at = 12;
  static constexpr double d_at = 24;
  static constexpr double bars_at = 270;
  static constexpr double leave_at = 360;

  static void start(world& w, instance& owner, int first);
  // Whether the timer was one of the word's. `hush` stops every sound before the room changes.
  static bool cue(world& w, int first, int timer, bool hush);

 private:
  static void show_letter(world& w, sprite_id look, int depth);
  static void close_bars(world& w);
};

// The credits, a pair of lines at a time, each character flying in on its own. The three ending
// controllers roll them alike and differ in where the lines stand and come from.
class ending_credits : public object<ending_credits> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  std::vector<std::string> credits;
  std::vector<std::string> credits_titles;
  int credits_item_count = 0;
  bool can_show_credits = false;
  double text_y = 0;

 protected:
  enum : timer_id { check_timer, roll_timer, first_own_timer };

  struct line_style {
    point start;             // in the view; a negative y means "at the line's own height"
    double title_rise = 32;  // the title stands this far above the name line
    bool only_sideways = false;
  };

  virtual line_style style(const world& w) const = 0;
  virtual double roll_height(const world& w) const = 0;
  // Whether the letters of the last pair have gone.
  virtual bool pair_gone(const world& w) const = 0;
  // The lists, title first in each pair.
  virtual void fill_credits() = 0;

  void add_credit(const std::string& title, const std::string& name);

  handle<ending_camera> camera;

 private:
  void start_roll(world& w);
  void show_next_credit(world& w);
  void spawn_line(world& w, const std::string& line, bool white);
};

// Whether a letter of the credits is still below the view's top edge, or left of its right edge.
bool credit_letter_below_top(const world& w);
bool credit_letter_left_of_edge(const world& w);

}  // namespace quorbel
