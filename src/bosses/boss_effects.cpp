#include "bosses/boss_effects.h"

namespace quorbel {
namespace {

constexpr double reach = 32;

}  // namespace

void landing_puffs(world& w, const instance& thing, const puff_style& style) {
  const box edges = thing.bounds();
  const double top = edges.bottom - puff::half_size;
  send_puff(w, {double(edges.left), top}, {0, -reach}, style);
  send_puff(w, {thing.centre().x - puff::half_size, top}, {-reach, -reach}, style);
  send_puff(w, {edges.right - puff::half_size, top}, {reach, -reach}, style);
}

}  // namespace quorbel
