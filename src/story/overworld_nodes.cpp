/*
 * Gives the walker's stops their editor settings and looks, finds the next room in a chain, and
 * lights the hard mode torches. Level nodes pick their sprite once from the saved progress, while
 * torches check their mode each step.
 */
#include "story/overworld_nodes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

struct node_look {
  std::string_view room;
  sprite_id open;
  sprite_id closed;
};

constexpr std::array node_looks = {
    node_look{"MapBeach", "spr_olnode_white_open"_sprite, "spr_olnode_white_closed"_sprite},
    node_look{"MapCave", "spr_olnode_brown_open"_sprite, "spr_olnode_brown_closed"_sprite},
    node_look{"MapCastle", "spr_olnode_grey_open"_sprite, "spr_olnode_grey_closed"_sprite},
};

template <class Node>
kind<Node>& node_settings(kind<Node>& k) {
  return k.setting("node_number", &Node::node_number, 0, 999)
      .setting("first", &Node::first)
      .setting("last", &Node::last);
}

}  // namespace

std::string_view neighbour_in(std::span<const std::string_view> chain, std::string_view room,
                              int step) {
  const auto here = std::ranges::find(chain, room);
  if (here == chain.end()) return {};
  // Signed on purpose: from the first room a step of -1 gives -1, which the range test below
  // catches, where an unsigned index would wrap round.
  const auto index = (here - chain.begin()) + step;
  if (index < 0 || index >= std::ssize(chain)) return {};
  return chain[static_cast<std::size_t>(index)];
}

void overworld_nodes::describe(kind<overworld_nodes>& /*k*/) {}

void onode::describe(kind<onode>& k) { node_settings(k).sprite("spr_onode"_sprite); }

void olnode::describe(kind<olnode>& k) {
  node_settings(k).sprite("spr_olnode"_sprite).setting("level", &olnode::level, 0, 50);
}

// The look is settled once: nothing opens while the map is shown.
void olnode::create(world& w) {
  level_node = true;
  // The level after the highest one is open too: with highest_level 12, level 13 is open and 14
  // closed. Level 0 is never closed.
  const bool closed = level != 0 && level > globals(w).highest_level + 1;
  for (const node_look& look : node_looks) {
    if (look.room != w.room().name) continue;
    sprite = closed ? look.closed : look.open;
    return;
  }
  // In rooms without a row, an open node keeps the sprite from describe.
  if (closed) sprite = "spr_olnode_closed"_sprite;
}

void ofire::describe(kind<ofire>& k) { k.sprite("spr_ofire_hide"_sprite); }

void ofire::step(world& w) {
  // Asked each step, so switching hard mode on the map shows at once.
  play_unless_shown(globals(w).hard_mode ? "spr_ofire"_sprite : "spr_ofire_hide"_sprite);
}

QUORBEL_OBJECT(overworld_nodes);
QUORBEL_OBJECT(onode);
QUORBEL_OBJECT(olnode);
QUORBEL_OBJECT(ofire);

}  // namespace quorbel
