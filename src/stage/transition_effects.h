#pragma once

#include <cstdint>

#include "stage/transitions.h"

// What the transitions controller shows. Each effect is one object, fixed to the view, whose
// picture follows from its age alone.

namespace quorbel {

// A grid of cells, each of which starts after a delay given by its distance from the effect's
// position in the view.
struct cell_effects : object<cell_effects> {
  struct cell {
    point corner;  // in the room
    point offset;  // of its centre from the effect's
    int number;
  };

  void step(world& /*w*/) override { ++age; }

  int age = 0;
};

struct opening_cells : object<opening_cells, cell_effects> {
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

struct closing_cells : object<closing_cells, cell_effects> {
  void draw(const world& w, canvas& c) const override;
};

struct spinning_cells : object<spinning_cells, cell_effects> {
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;

  std::uint64_t seed = 0;  // picks each cell's shape
};

// A cover with a scalloped edge that slides across the view. Its x is that of the edge.
struct wipe_cover : object<wipe_cover> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  wipe which = wipe::in_left;
};

}  // namespace quorbel
