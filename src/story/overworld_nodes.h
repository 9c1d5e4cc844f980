#pragma once

#include <span>
#include <string_view>

#include "engine/object.h"

// The stops of the walker's path. Walking forward goes from the node numbered n to n + 1.

namespace quorbel {

// In a chain of map rooms, in the order that the walker goes through them: the room `step` along
// from `room`, or none past either end or for a room that is not in it.
std::string_view neighbour_in(std::span<const std::string_view> chain, std::string_view room,
                              int step);

struct overworld_nodes : object<overworld_nodes> {
  static void describe(kind<overworld_nodes>& k);

  int node_number = 0;
  bool first = false;  // a level node allows no walking back; a path node leads to the room before
  bool last = false;   // a level node allows no walking forward
  bool level_node = false;
  int level = 0;
};

// Passed through without stopping.
struct onode : object<onode, overworld_nodes> {
  static void describe(kind<onode>& k);
};

// Where the walker stops, and the level can be played.
struct olnode : object<olnode, overworld_nodes> {
  static void describe(kind<olnode>& k);
  void create(world& w) override;
};

// A torch that burns only in hard mode.
struct ofire : object<ofire> {
  static void describe(kind<ofire>& k);
  void step(world& w) override;
};

// The levels whose stage holds a boss.
constexpr bool is_boss_level(int level) { return level > 0 && level <= 50 && level % 10 == 0; }

}  // namespace quorbel
