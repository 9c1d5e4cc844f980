#include "stage/transition_effects.h"

#include <algorithm>
#include <array>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

using cell = cell_effects::cell;

constexpr int cell_size = 48;
constexpr point half_cell{cell_size / 2.0, cell_size / 2.0};
constexpr double delay_per_pixel = 0.06;

constexpr int latest_spin_delay = 60;
constexpr int spin_frames = 42;
constexpr int spin_frame_that_fills = 7;

constexpr timer_id wipe_over = 0;
constexpr int wipe_delay = 6;
constexpr int wipe_frames = 24;
constexpr int strip_width = 32;
constexpr int strip_height = 128;

// By quadrant: top left, top right, bottom left, bottom right.
constexpr std::array opening_sprites{
    "spr_trans_1_in_top_left"_sprite, "spr_trans_1_in_top_right"_sprite,
    "spr_trans_1_in_btm_left"_sprite, "spr_trans_1_in_btm_right"_sprite};
constexpr std::array closing_sprites{
    "spr_trans_1_out_top_left"_sprite, "spr_trans_1_out_top_right"_sprite,
    "spr_trans_1_out_btm_left"_sprite, "spr_trans_1_out_btm_right"_sprite};
constexpr std::array spinning_sprites{"spr_trans_2_out_1"_sprite, "spr_trans_2_out_2"_sprite,
                                      "spr_trans_2_out_3"_sprite, "spr_trans_2_out_4"_sprite,
                                      "spr_trans_2_out_5"_sprite};

// The grid starts at `first`, the view's corner or a little above and left of it, and covers the
// view.
template <class Visit>
void each_cell(const rect& view, point centre, point first, Visit visit) {
  int number = 0;
  for (double top = first.y; top < view.height; top += cell_size) {
    for (double left = first.x; left < view.width; left += cell_size) {
      const point corner{left, top};
      visit(cell{view.corner() + corner, corner + half_cell - centre, number++});
    }
  }
}

template <class Visit>
void each_cell(const rect& view, point centre, Visit visit) {
  each_cell(view, centre, {}, visit);
}

// The spinning shapes turn about the points of the grid, so their cells stand half a cell up and
// left of the others.
template <class Visit>
void each_spinning_cell(const rect& view, point centre, Visit visit) {
  each_cell(view, centre, point{} - half_cell, visit);
}

// A cell in line with the centre counts as bottom right.
int quadrant_of(const cell& each) {
  if (each.offset.x == 0 || each.offset.y == 0) return 3;
  return (each.offset.x < 0 ? 0 : 1) + (each.offset.y < 0 ? 0 : 2);
}

int outward_delay(const cell& each) {
  return whole_frames(1 + delay_per_pixel * length_of(each.offset));
}

int inward_delay(const cell& each) {
  return whole_frames(latest_spin_delay - delay_per_pixel * length_of(each.offset));
}

// An animation that plays once, `elapsed` frames after its start.
struct showing {
  sprite_id sprite;
  int elapsed;

  bool started() const { return elapsed >= 0; }
  double frame() const { return elapsed * info_of(sprite).rate; }
  bool over() const { return at_least(frame(), info_of(sprite).frame_count() - 1); }
};

showing outward(const std::array<sprite_id, 4>& sprites, const cell& each, int age) {
  return {sprites.at(quadrant_of(each)), age - outward_delay(each)};
}

// A pixel too big, so that no seam shows between cells in a window of any size.
void fill(canvas& c, const cell& each) {
  c.rectangle({each.corner.x, each.corner.y, cell_size + 1, cell_size + 1}, colours::black);
}

}  // namespace

void opening_cells::end_step(world& w) {
  // The last cell to open is the one in the farthest corner.
  const rect view = globals(w).screen();
  const cell farthest{{},
                      point{std::max(x, view.width - x), std::max(y, view.height - y)} + half_cell};
  if (outward(opening_sprites, farthest, age).over()) w.remove(*this);
}

void opening_cells::draw(const world& /*w*/, canvas& c) const {
  each_cell(c.view(), position(), [&](const cell& each) {
    const showing now = outward(opening_sprites, each, age);
    if (!now.started()) {
      fill(c, each);
    } else if (!now.over()) {
      c.sprite(now.sprite, now.frame(), each.corner);
    }
  });
}

void closing_cells::draw(const world& /*w*/, canvas& c) const {
  each_cell(c.view(), position(), [&](const cell& each) {
    const showing now = outward(closing_sprites, each, age);
    if (now.over()) {
      fill(c, each);
    } else if (now.started()) {
      c.sprite(now.sprite, now.frame(), each.corner);
    }
  });
}

void spinning_cells::create(world& w) { seed = w.whimsy.next(); }

// The black that the shapes leave behind goes under all of them.
void spinning_cells::draw(const world& /*w*/, canvas& c) const {
  const auto shape_of = [&](const cell& each) {
    const int pick = random_stream(seed + each.number).between(0, spinning_sprites.size() - 1);
    return showing{spinning_sprites.at(pick), age - inward_delay(each)};
  };
  each_spinning_cell(c.view(), position(), [&](const cell& each) {
    if (at_least(shape_of(each).frame(), spin_frame_that_fills)) fill(c, each);
  });
  each_spinning_cell(c.view(), position(), [&](const cell& each) {
    const showing now = shape_of(each);
    if (!now.started() || now.over()) return;
    const double turned =
        eased(curve::cubic_in_out, std::min(1.0, 1.0 * now.elapsed / spin_frames));
    c.sprite(now.sprite, now.frame(), each.corner + half_cell, {.angle = 360 * turned});
  });
}

void wipe_cover::create(world& w) {
  const double right = globals(w).screen_width;
  const bool from_right = which == wipe::in_right || which == wipe::out_right;
  x = from_right ? right : -strip_width;
  w.tweens.move_to(*this, {from_right ? -strip_width : right, y}, wipe_frames, curve::quad_in_out,
                   wipe_delay);

  // After a wipe out the cover stays for as long as the room does.
  if (which == wipe::in_right || which == wipe::in_left)
    timers.set(wipe_over, wipe_delay + wipe_frames);
}

void wipe_cover::on_timer(world& w, timer_id /*timer*/) { w.remove(*this); }

void wipe_cover::draw(const world& /*w*/, canvas& c) const {
  const rect& view = c.view();
  const double edge = view.x + round_nearest(x);
  const bool covers_left = which == wipe::in_right || which == wipe::out_left;
  const double reach = view.width + 1;
  c.rectangle({covers_left ? edge + 1 - reach : edge + strip_width - 1, view.y, reach, view.height},
              colours::black);
  for (double top = 0; top < view.height; top += strip_height) {
    c.sprite(covers_left ? "spr_wipe_left"_sprite : "spr_wipe"_sprite, 0, {edge, view.y + top});
  }
}

QUORBEL_OBJECT(cell_effects);
QUORBEL_OBJECT(opening_cells);
QUORBEL_OBJECT(closing_cells);
QUORBEL_OBJECT(spinning_cells);
QUORBEL_OBJECT(wipe_cover);

}  // namespace quorbel
