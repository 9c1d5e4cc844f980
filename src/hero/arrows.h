#pragma once

#include "stage/decor.h"
#include "stage/hovering.h"

namespace quorbel {

// Bobs over the buried hero. Possum mode hides it.
struct start_arrow : hovering<start_arrow, decor> {
  start_arrow() { hover_distance = 16; }

  static void describe(kind<start_arrow>& k);
  void draw(const world& w, canvas& c) const override;
};

// Bobs over a mount that waits for him.
struct talk_arrow : hovering<talk_arrow, decor> {
  talk_arrow() { hover_distance = 4; }

  static void describe(kind<talk_arrow>& k);
};

}  // namespace quorbel
