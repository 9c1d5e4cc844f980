#pragma once

#include "engine/kind.h"
#include "engine/object.h"

namespace quorbel {

// The global controller and the objects that tend the platform's services. They outlive rooms,
// and none is left asleep by a room that ends in a freeze.
struct services : object<services> {
  static void describe(kind<services>& k) { k.persistent(); }

  void room_ended(world& w) override;
};

}  // namespace quorbel
