#pragma once

#include "mechanics/poppable.h"

namespace quorbel {

// Drifts until it meets a ceiling. Once it is formed(), the hero can take it and ride inside.
struct big_bubble : object<big_bubble, poppable> {
  static void describe(kind<big_bubble>& k);

  void create(world& w) override;
  void step(world& w) override;
};

}  // namespace quorbel
