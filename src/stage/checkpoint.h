#pragma once

#include "stage/hero_body.h"

namespace quorbel {

struct checkpoint_flag : object<checkpoint_flag> {
  static void describe(kind<checkpoint_flag>& k);
};

// A flagpole from which a dead hero starts again. Timed play and hard mode have none.
struct checkpoint : object<checkpoint> {
  static void describe(kind<checkpoint>& k);

  void room_started(world& w) override;
  void touch(world& w, hero_body& hero);

  handle<checkpoint_flag> flag;
};

}  // namespace quorbel
