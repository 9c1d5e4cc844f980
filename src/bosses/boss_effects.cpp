/*
 * Sends three puffs from the bottom edge of a thing that has landed, in two patterns that differ
 * in their directions and in how they measure the thing.
 */
#include "bosses/boss_effects.h"

namespace quorbel {
namespace {

constexpr double reach = 32;

constexpr double lift = 8;  // the wide puffs leave from a little above its bottom

}  // namespace

void landing_puffs(world& w, const instance& thing, const puff_style& style) {
  const box edges = thing.bounds();
  // Half a puff above the bottom edge, so that the puff's middle lies on that edge.
  const double top = edges.bottom - puff::half_size;
  send_puff(w, {double(edges.left), top}, {0, -reach}, style);
  send_puff(w, {thing.centre().x - puff::half_size, top}, {-reach, -reach}, style);
  send_puff(w, {edges.right - puff::half_size, top}, {reach, -reach}, style);
}

void thrown_wide_puffs(world& w, const instance& thing) {
  // A thing whose bottom is at 200 sends these from 192.
  const double top = thing.bounds().bottom - lift;
  send_puff(w, {thing.x, top}, {-reach, -reach});
  send_puff(w, {thing.x + thing.width() / 2 - puff::half_size, top}, {0, -reach});
  send_puff(w, {thing.x + thing.width() - puff::half_size, top}, {reach, -reach});
}

}  // namespace quorbel
