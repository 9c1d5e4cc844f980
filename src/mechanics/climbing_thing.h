#pragma once

#include "engine/object.h"

namespace quorbel {

// One cell of a row of monkey bars.
struct climbing_thing : object<climbing_thing> {
  static void describe(kind<climbing_thing>& k);

  void room_started(world& w) override;

  bool hide = false;  // unseen, though the hero still climbs on it
};

}  // namespace quorbel
