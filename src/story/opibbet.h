#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/object.h"

// The hero on the walker map: he walks from node to node and stops on the level nodes, where the
// player enters the level, goes back to the title or switches a mode. Walking off the right edge
// leads to the next room of the chain, and back onto its first node to the one before.

namespace quorbel {

struct overworld_nodes;
struct overworld_camera;
struct star_badge;
struct completed_badge;
struct lb_icon;
struct touch_button;

enum class map_way : std::uint8_t { up, down, left, right };

// The body that the walker wears, with the four walking looks of its mode.
struct opibbet_sprite : object<opibbet_sprite> {
  static void describe(kind<opibbet_sprite>& k);
  void draw(const world& w, canvas& c) const override;

  bool flash_white = false;
};

struct opossum_sprite : object<opossum_sprite, opibbet_sprite> {
  static void describe(kind<opossum_sprite>& k);
};

struct opibbet : object<opibbet> {
  static constexpr font_id font = "cutscene_font_white"_font;
  static constexpr font_id red_font = "cutscene_font_red"_font;
  static constexpr double movement_speed = 0.1;  // seconds a tile

  static void describe(kind<opibbet>& k);
  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  void walk_to_next_node(world& w) { walk(w, +1); }
  void walk_to_previous_node(world& w) { walk(w, -1); }

  handle<overworld_nodes> current_node;
  int current_node_number = 0;
  bool on_node = false;
  bool on_level_node = false;
  bool moving_forward = false;
  bool moving_backward = false;
  map_way forward_direction = map_way::up;
  map_way back_direction = map_way::down;
  bool at_start_pos = false;
  bool can_enter = false;
  bool can_move = false;
  bool button_pressed = false;
  bool hide_text = false;
  int level_number = 0;
  std::string level_text;
  std::string total_time_string;

  handle<opibbet_sprite> body;
  std::array<sprite_id, 4> walking_sprites{};  // by map_way
  handle<overworld_camera> camera;
  handle<completed_badge> completed;
  handle<star_badge> star;
  handle<lb_icon> icon;
  handle<touch_button> home_button;

 private:
  enum : timer_id { enter_timer, move_timer, cover_timer, leave_timer, toggle_done, end_toggle };
  enum class going : std::uint8_t { level, title, next_room, previous_room };

  void place_at_start(world& w);
  void arrive(world& w);
  void take_input(world& w);
  void walk(world& w, int step);
  bool may_walk(const world& w, int step) const;
  void choose(world& w, going where);
  void leave_by_edge(world& w, going where);
  void toggle_possum(world& w);
  void toggle_timer(world& w);
  void toggle_hard(world& w);
  void change_looks(world& w);
  void hide_texts(world& w);
  void follow_with_camera(world& w, bool at_once);

  going going_to_ = going::level;
  bool possum_flip_pending_ = false;
};

// The caption of a level on the walker map: a boss's name, or "LEVEL" and its number.
std::string walker_caption(int level);

}  // namespace quorbel
