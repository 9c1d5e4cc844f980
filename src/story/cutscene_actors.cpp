#include "story/cutscene_actors.h"

#include <algorithm>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "mechanics/mushroom.h"

namespace quorbel {

void cutscene_actors::describe(kind<cutscene_actors>& k) { k.contact(&cutscene_actors::touch); }

instance& cutscene_actors::show_sign(world& w, point over) {
  constexpr double half_width = 14;
  hide_sign(w);
  instance& sign = w.create("exclamation", {over.x - half_width, over.y}, layers::instances);
  sign_ = sign;
  return sign;
}

void cutscene_actors::hide_sign(world& w) { w.remove(sign_); }

void cutscene_actors::fall() {
  if (!on_ground) vspeed = std::min(vspeed + gravity, gravity_speed);
}

void cutscene_actors::touch(world& w, upward_mushrooms& mushroom) {
  mushroom.throw_up(w, *this, mushroom_speed);
}

QUORBEL_OBJECT(cutscene_actors);

}  // namespace quorbel
