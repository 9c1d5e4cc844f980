#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "story/overworld.h"

// A page of the framed map: ten level buttons in a zig-zag, a cursor moved by pad, keys or finger,
// and a turn to the page before or after when the cursor leaves the first or the last button.

namespace quorbel {

struct level_button;
struct overworld_camera;
struct star_badge;
struct completed_badge;
struct lb_icon;
struct touch_button;
struct time_button;
struct panic_button;
struct total_time;

struct light_frame : object<light_frame, map_page> {
  static constexpr font_id font = "cutscene_font_white"_font;
  static constexpr int buttons = 10;

  static void describe(kind<light_frame>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void draw_overlay(const world& w, canvas& c) const override;

  void highlight_level_button(world& w);
  void move_level_cursor(world& w);

  // Where the zig-zag's buttons stand, from the page's position.
  static point button_offset(int index);

  int starting_level = 1;
  std::array<handle<level_button>, buttons> button_list{};
  int list_selected = 0;
  handle<level_button> selected_level_button;
  int level_number = 1;
  bool button_pressed = false;
  bool moving = false;
  bool moving_2 = false;
  int press_timer = 0;
  bool left_is_down = true;
  bool right_is_down = true;
  bool up_is_down = true;
  bool down_is_down = true;
  bool hide_text = false;
  std::string total_time_string;

  handle<overworld_camera> camera;
  handle<completed_badge> completed;
  handle<star_badge> star;
  handle<lb_icon> icon;
  handle<instance> back_arrow;
  handle<instance> forward_arrow;
  handle<touch_button> home_button;
  handle<time_button> timer_button;
  handle<panic_button> possum_button;
  handle<total_time> total_label;

 private:
  enum : timer_id {
    move_timer,
    moving_timer,
    moving_2_timer,
    cover_timer,
    leave_timer,
    turn_timer,
    toggle_done,
    slide_timer,
  };
  enum class going : std::uint8_t { level, title, previous_page, next_page };

  point page_centre() const;
  void start_level(world& w);
  void go_back(world& w);
  void toggle_panic(world& w, touch_button* pressed);
  void toggle_timer(world& w);
  void turn_page(world& w, int way);
  void hide_texts(world& w);
  void show_phone_switches(world& w);
  int held_repeat_ = 0;  // frames held since the last step
  bool repeating_ = false;
  going going_to_ = going::level;
  int slide_by_ = 0;
};

// A framed page's caption: a boss's name, or "LEVEL" and its number.
std::string page_caption(int level);

}  // namespace quorbel
