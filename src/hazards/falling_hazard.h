#pragma once

#include <array>
#include <cstdint>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "hazards/tremble.h"
#include "stage/hero_body.h"

namespace quorbel {

// The columns of free tiles under something that hangs, in which it feels the hero pass.
class drop_zone {
 public:
  static constexpr int most_columns = 16;

  drop_zone() = default;

  // `pitch` is the distance from one column to the next.
  drop_zone(point corner, int pitch) : corner_(corner), pitch_(pitch) {}

  void add_column(int cells) { cells_.at(columns_++) = static_cast<std::int16_t>(cells); }
  bool holds(const box& visitor) const;

 private:
  point corner_;
  int pitch_ = tile_size;
  int columns_ = 0;
  std::array<std::int16_t, most_columns> cells_{};
};

// Hangs until the hero passes under it or stands on it, shakes for a second, then drops.
template <class T, class Parent>
struct falling_hazard : object<T, Parent> {
  static constexpr double shaking_frames = 60;
  static constexpr double frames_per_row = seconds(0.08);

  // A timer is served before the one that sets it, so that it runs its full count.
  enum : timer_id { aftermath_timer, sunk_timer, landing_timer, drop_timer, first_free_timer };

  std::string_view fault_in_settings() const override {
    return this->width() > drop_zone::most_columns * tile_size ? "it is too wide to fall" : "";
  }

  void step(world& w) override {
    const auto* hero = w.first<hero_body>();
    if (resting() && hero != nullptr && this->overlaps(*hero, 0, -1)) trigger_falling_block(w);
    shown_offset = shake ? tremble(w) : point{};
  }

  void end_step(world& w) override {
    const auto* hero = w.first<hero_body>();
    if (resting() && hero != nullptr && zone.holds(hero->bounds())) trigger_falling_block(w);
  }

  virtual void trigger_falling_block(world& w) {
    if (!resting()) return;
    shake = true;
    play_sound(w, "snd_break"_sound);
    this->timers.set(drop_timer, shaking_frames);
  }

  bool resting() const { return !shake && !fall && !done; }

  bool shake = false;
  bool fall = false;  // it is deadly
  bool done = false;  // it has landed

 protected:
  void drop(world& w, double distance, int rows_of_time) {
    shake = false;
    fall = true;
    w.tweens.move_by(*this, {0, distance}, rows_of_time * frames_per_row, curve::quad_in);
    this->timers.set(landing_timer, rows_of_time * frames_per_row);
  }

  drop_zone zone;
  int rows = 0;  // from its top down to the ground
  point shown_offset;
};

inline constexpr double landing_shake = 0.8;

// Past the room's edge counts too, so that every search for the ground ends.
bool ends_a_fall(const world& w, double x, double y);

}  // namespace quorbel
