/*
 * Gives cutscene actors their falling, ground and wall tests, mushroom throws and a sign. Falling
 * and the tests run only when a derived actor calls them, and create notes once whether this is
 * the ending, so a derived create must call it before asking.
 */
#include "story/cutscene_actors.h"

#include <algorithm>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "mechanics/mushroom.h"
#include "stage/families.h"

namespace quorbel {

void cutscene_actors::describe(kind<cutscene_actors>& k) { k.contact(&cutscene_actors::touch); }

void cutscene_actors::create(world& w) { in_ending_ = w.room().name == "Ending"; }

instance& cutscene_actors::show_sign(world& w, point over) {
  constexpr double half_width = 14;
  // sign_ holds a single handle, so an earlier sign must go first or nothing here could remove it
  // later.
  hide_sign(w);
  instance& sign = w.create("exclamation", {over.x - half_width, over.y}, layers::instances);
  sign_ = sign;
  return sign;
}

void cutscene_actors::hide_sign(world& w) { w.remove(sign_); }

void cutscene_actors::fall() {
  // on_ground must be up to date before this call. The minimum stops the fall from passing
  // gravity_speed.
  if (!on_ground) vspeed = std::min(vspeed + gravity, gravity_speed);
}

bool cutscene_actors::ground_at(const world& w, int level) const {
  const box body = bounds();
  return w.solid_at(body.left, level) || w.solid_at(body.right, level);
}

bool cutscene_actors::settle_on_wall(world& w, double below) {
  const auto* wall = w.first_overlap<walls>(*this, 0, below);
  if (wall == nullptr) return false;
  // Only an actor moving towards the wall and not yet inside it is moved, pixel by pixel until the
  // next would overlap; the answer is true either way.
  const int way = sign(vspeed);
  if (way == sign(below) && !overlaps(*wall)) {
    step_pixels(*this, 0, way, [&] { return overlaps(*wall, 0, way); });
  }
  return true;
}

void cutscene_actors::touch(world& w, upward_mushrooms& mushroom) {
  mushroom.throw_up(w, *this, mushroom_speed);
}

QUORBEL_OBJECT(cutscene_actors);

}  // namespace quorbel
