/*
 * Makes puffs singly or in groups. Each group is built from calls to send_puff, which creates a
 * puff, gives it the style's sprite and lets a tween carry it. A puff removes itself on the last
 * frame of its animation, however much of its travel is left.
 */
#include "stage/puff.h"

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

constexpr double rebound = 32;

}  // namespace

void puff::describe(kind<puff>& k) { k.sprite("spr_puff"_sprite); }

void puff::step(world& w) {
  if (on_last_frame()) w.remove(*this);
}

QUORBEL_OBJECT(puff);

puff& send_puff(world& w, point corner, point travel, const puff_style& style) {
  auto& made = w.create<puff>(corner, style.depth);
  made.sprite = style.sprite;
  if (travel != point{}) w.tweens.move_by(made, travel, style.frames, style.shape);
  return made;
}

void puff_burst(world& w, point centre, double reach, const puff_style& style) {
  // Puffs are placed by their corner, so a centre of (100, 100) becomes (92, 92).
  const point corner = centre - point{puff::half_size, puff::half_size};
  for (const point way : {point{-1, -1}, point{1, -1}, point{-1, 1}, point{1, 1}}) {
    send_puff(w, corner, way * reach, style);
  }
}

void puff_splash(world& w, point corner, double reach, const puff_style& style) {
  for (const double across : {0, -1, 1}) send_puff(w, corner, point{across, -1} * reach, style);
}

void puff_impact(world& w, const instance& thing, point heading, const puff_style& style) {
  const box edges = thing.bounds();
  const double left = edges.left;
  const double top = edges.top;
  // Drawn in by half a puff, so that one placed here by its corner straddles the edge.
  const double right = edges.right - puff::half_size;
  const double bottom = edges.bottom - puff::half_size;
  // A landing, with a heading of (0, 1), gives (0, -32): the puffs rise from the bottom edge.
  const point back = heading * -rebound;
  if (heading.y != 0) {
    const double y = heading.y < 0 ? top : bottom;
    const double middle = left + thing.width() / 2 - puff::half_size;
    send_puff(w, {left, y}, back, style);
    send_puff(w, {middle, y}, back + point{-rebound, 0}, style);
    send_puff(w, {right, y}, back + point{rebound, 0}, style);
  } else {
    const double x = heading.x < 0 ? left : right;
    const double middle = top + thing.height() / 2 - puff::half_size;
    send_puff(w, {x, top - puff::half_size}, back, style);
    send_puff(w, {x, middle}, back + point{0, -rebound}, style);
    send_puff(w, {x, bottom}, back + point{0, rebound}, style);
  }
}

}  // namespace quorbel
