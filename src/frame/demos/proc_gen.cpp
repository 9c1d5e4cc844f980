#include <fmt/format.h>

#include <array>

#include "engine/kind.h"
#include "engine/world.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr int columns = 960 / tile_size;
constexpr int rows = 540 / tile_size + 1;

// Rock or air. All beyond the edge is rock.
struct cave_grid {
  std::array<std::array<bool, columns>, rows> cells{};

  bool rock(int column, int row) const {
    return column < 0 || column >= columns || row < 0 || row >= rows || cells.at(row).at(column);
  }

  int rocks_around(int column, int row) const {
    int found = rock(column, row) ? -1 : 0;
    for (int i = 0; i < 9; ++i) found += rock(column + i % 3 - 1, row + i / 3 - 1) ? 1 : 0;
    return found;
  }
};

template <class Rule>
cave_grid grid_where(Rule is_rock) {
  cave_grid grid;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      grid.cells.at(row).at(column) = is_rock(column, row);
  }
  return grid;
}

// Noise, smoothed: air fills in among more rocks than `birth`, and rock lasts among more than
// `death`.
cave_grid generate_level(random_stream& chance, double fill_percent, int birth, int death,
                         int passes) {
  cave_grid grid = grid_where([&](int, int) { return chance.real(0, 100) < fill_percent; });
  for (int pass = 0; pass < passes; ++pass) {
    grid = grid_where([&](int column, int row) {
      return grid.rocks_around(column, row) > (grid.rock(column, row) ? death : birth);
    });
  }
  return grid;
}

struct cave_rock : object<cave_rock> {
  static void describe(kind<cave_rock>& k) { k.sprite("spr_cave_rock"_sprite); }
};

// A bench for a cave generator.
struct proc_gen : object<proc_gen> {
  int milliseconds = 0;

  static void describe(kind<proc_gen>& k) { k.depth(0); }

  void create(world& w) override {
    const wall_clock& clock = devices(w).clock();
    const double started = clock.universal_time();
    random_stream chance(static_cast<std::uint64_t>(started * 1000));
    place_rocks(w, generate_level(chance, chance.real(40, 60), 4, 3, 5));
    milliseconds = round_nearest((clock.universal_time() - started) * 1000);
  }

  void step(world& w) override {
    if (w.input.pressed(key::space)) w.restart_room();
  }

  void draw(const world& /*w*/, canvas& c) const override {
    c.text("font_body"_font, fmt::format("This level took {}ms to generate", milliseconds), {8, 8});
    c.text("font_body"_font, "-Press space to generate another level-", {8, 32});
  }

 private:
  void place_rocks(world& w, const cave_grid& map_grid) const {
    for (int cell = 0; cell < columns * rows; ++cell) {
      const int column = cell % columns;
      const int row = cell / columns;
      if (!map_grid.rock(column, row)) continue;
      w.create<cave_rock>({1.0 * column * tile_size, 1.0 * row * tile_size}, depth + 1);
    }
  }
};

QUORBEL_OBJECT(cave_rock);
QUORBEL_OBJECT(proc_gen);

}  // namespace
}  // namespace quorbel
