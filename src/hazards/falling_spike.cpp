/*
 * Measures the free space below a hanging spike once, on creation, then lets the base's triggers
 * and two timers run it through shaking, falling and shattering. While it falls, every step looks
 * for a hero to kill.
 */
#include <algorithm>

#include "hazards/dust.h"
#include "hazards/falling_hazard.h"
#include "stage/families.h"
#include "stage/feedback.h"

namespace quorbel {

// Drives itself into the ground and shatters. It breaks on the hero too.
struct falling_spike : falling_hazard<falling_spike, hazards> {
  static constexpr int column_pitch = tile_size / 2;

  static void describe(kind<falling_spike>& k) {
    k.sprite("spr_falling_spike"_sprite).contact(&falling_spike::break_on_hero);
  }

  void create(world& w) override {
    zone = drop_zone({x, y + tile_size}, column_pitch);
    for (int across = 0; across < width(); across += tile_size) {
      // Row 1 is just below the spike. If the fall ends in row 4, the column has 3 free cells and
      // rows becomes 4; the deepest column decides.
      int row = 1;
      while (!ends_a_fall(w, bounds().left + across, y + row * tile_size)) ++row;
      zone.add_column(row - 1);
      rows = std::max(rows, row);
    }
  }

  void trigger_falling_block(world& w) override {
    if (!globals(w).gameover) falling_hazard::trigger_falling_block(w);
  }

  void on_timer(world& w, timer_id timer) override {
    // With rows at 4 it moves 4 tiles in 5 * 0.08 = 0.4 seconds.
    if (timer == drop_timer) drop(w, rows * tile_size, rows + 1);
    if (timer == landing_timer) shatter(w);
  }

  void step(world& w) override {
    falling_hazard::step(w);
    if (!fall) return;
    if (auto* hero = w.first_overlap<hero_body>(*this)) hero->kill_hero(w);
  }

  // Skips shatter, so there is no sound, camera shake or puff.
  void break_on_hero(world& w, hurtboxes& /*hurtbox*/) { w.remove(*this); }

  void shatter(world& w) {
    shake_camera(w, landing_shake);
    play_sound(w, "snd_spike_break"_sound);
    rumble_from(w, *this, sided_rumble::spike);
    puff_impact(w, *this, {0, 1}, small_puffs);
    w.remove(*this);
  }

  void draw(const world& /*w*/, canvas& c) const override {
    c.sprite(sprite, frame, position() + shown_offset, own_look());
  }
};
QUORBEL_OBJECT(falling_spike);

}  // namespace quorbel
