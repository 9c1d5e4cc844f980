/*
 * Turns a swimmer's picture to its heading and reverses its speed, one axis at a time, where it
 * meets the ground.
 */
#include "enemies/swimming_enemy.h"

namespace quorbel {

void swimming_enemy::face_heading(two_ways strokes) {
  // Heading 0 takes the left stroke turned by -180, heading 180 the right stroke turned by 180.
  // Straight up or down counts as leftward.
  const bool rightward = hspeed > 0;
  sprite = rightward ? strokes.left : strokes.right;
  angle = direction() - (rightward ? 180 : 0);
}

void swimming_enemy::glance_off_floor_and_ceiling(const world& w, int below, int above) {
  if (ground_under(w, *this, below)) vspeed = -vspeed;
  const box edges = bounds();
  const int level = edges.top + round_up(vspeed) - above;
  if ((vspeed < 0 && w.solid_at(edges.left, level)) || w.solid_at(edges.right, level)) {
    vspeed = -vspeed;
  }
}

void swimming_enemy::glance_off_sides(const world& w) {
  const box edges = bounds();
  for (const int way : {1, -1}) {
    const double side = (way > 0 ? edges.right : edges.left) + hspeed;
    if ((sign(hspeed) == way && w.solid_at(side, edges.top)) || w.solid_at(side, edges.bottom)) {
      hspeed = -hspeed;
    }
  }
}

QUORBEL_OBJECT(swimming_enemy);

}  // namespace quorbel
