/*
 * Drops a block of any size and settles what becomes of it. When the room starts, each column of
 * tiles is probed for the depth of the fall and for quicksand; timers then lead from the drop to
 * the landing and on to rest or sinking. Whether `quicksand_y_` was found decides between those
 * two ends, and while `fall` holds, end_step() crushes a hero underneath.
 */
#include "hazards/falling_blocks.h"

#include <algorithm>

#include "engine/catalogue.h"
#include "hazards/dust.h"
#include "hazards/quicksand_area.h"
#include "hazards/tiled.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr double deadly_after_landing = 6;  // frames
constexpr double sinking_frames_per_pixel = 6;
constexpr double dirt_interval = 18;
constexpr int picture_border = 10;
constexpr double big_face_scale = 1.5;

double nearest_tile_edge(double level) { return round_nearest(level / tile_size) * tile_size; }

}  // namespace

void falling_blocks::describe(kind<falling_blocks>& k) {
  k.sprite("spr_falling_block"_sprite).setting("has_spring", &falling_blocks::has_spring);
}

void falling_blocks::create(world& w) {
  if (has_spring) spring_.mount(w, *this);
  timers.set(dirt_timer, dirt_interval);
}

// Not at creation: the quicksand below may be placed later.
void falling_blocks::room_started(world& w) {
  zone = drop_zone({x, y + tile_size}, tile_size);
  for (int across = 0; across < bounds().width(); across += tile_size) probe_column(w, across);
}

// No column goes deeper than the ground under the block's right edge.
void falling_blocks::probe_column(const world& w, int across) {
  // Ground at row 3 breaks the loop with `row` at 3, giving the zone a column of 2. Quicksand at
  // row 3 with no ground there lets the count reach 4, so the block falls one tile deeper.
  int row = 1;
  for (bool in_sand = false; !in_sand; ++row) {
    const double level = y + row * tile_size;
    if (const std::optional<double> surface = quicksand_at(w, level)) {
      quicksand_y_ = surface;
      in_sand = true;
    }
    if (ends_a_fall(w, x + across, level) || ends_a_fall(w, bounds().right, level)) break;
  }
  zone.add_column(row - 1);
  rows = std::max(rows, row);
}

std::optional<double> falling_blocks::quicksand_at(const world& w, double level) const {
  for (const quicksand_area& pool : w.all<quicksand_area>()) {
    // The pool must have its surface at this level, and the block, if moved there, must overlap
    // it.
    if (pool.y == nearest_tile_edge(level) && overlaps(pool, 0, pool.y - y)) return pool.y;
  }
  return std::nullopt;
}

void falling_blocks::on_timer(world& w, timer_id timer) {
  switch (timer) {
    // Rows count from the block's top, so its height comes off: with ground 3 tiles below the top,
    // a block one tile high falls 2.
    case drop_timer: drop(w, rows * tile_size - height(), rows); break;
    case landing_timer: land(w); break;
    case aftermath_timer: fall = false; break;
    case sunk_timer: w.remove(*this); break;
    default:
      if (done && quicksand_y_) raise_dust(w, *this, *quicksand_y_, {"spr_puff_dirt"_sprite});
      timers.set(dirt_timer, dirt_interval);
  }
}

void falling_blocks::land(world& w) {
  done = true;
  if (quicksand_y_) {
    // A height of 64 pixels takes 384 frames to sink, and the block is removed as the move ends.
    const double frames = height() * sinking_frames_per_pixel;
    w.tweens.move_by(*this, {0, height()}, frames, curve::quad_in_out);
    timers.set(sunk_timer, frames);
  } else {
    // Puts the block exactly on the tile grid, whatever fraction the fall left.
    y = nearest_tile_edge(y);
  }
  shake_camera(w, landing_shake);
  play_sound(w, "snd_big_thud"_sound);
  rumble_from(w, *this, sided_rumble::big_thud);
  raise_dust(w, *this, bounds().bottom);
  // Until this timer ends `fall` stays true, so the block can still crush for 6 frames after
  // landing.
  timers.set(aftermath_timer, deadly_after_landing);
}

void falling_blocks::end_step(world& w) {
  falling_hazard::end_step(w);
  if (fall) crush_hero(w);
  // Comes last, so that the spring follows the place where the block ends the frame.
  spring_.follow(w, *this);
}

void falling_blocks::crush_hero(world& w) const {
  auto* hero = w.first_overlap<hero_body>(*this);
  // A hero riding the block has his top above the block's and is spared.
  if (hero != nullptr && hero->bounds().top > y) hero->kill_hero(w);
}

void falling_blocks::draw(const world& w, canvas& c) const {
  rect shown = area_of(*this);
  shown.x += shown_offset.x;
  shown.y += shown_offset.y;
  c.panel(sprite, 0, shown, picture_border);

  sprite_id face = "spr_falling_block_alarmed"_sprite;
  if (resting()) face = "spr_falling_block_asleep"_sprite;
  // A block that landed in quicksand does not get the dazed face.
  if (done && !quicksand_y_) face = "spr_falling_block_dazed"_sprite;
  const double size = std::min(xscale, yscale) > 1 ? big_face_scale : 1;
  c.sprite(face, w.room_frame() * info_of(face).rate, shown.centre(), {size, size});
}

QUORBEL_OBJECT(falling_blocks);

}  // namespace quorbel
