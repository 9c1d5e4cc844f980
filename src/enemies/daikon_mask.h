#pragma once

#include "stage/families.h"

namespace quorbel {

// The wall behind which a daikon waits: ten tiles by twelve, and solid until he bursts through.
struct daikon_mask : object<daikon_mask, walls> {
  static void describe(kind<daikon_mask>& k);

  void create(world& w) override;
  void smash_daikon_mask(world& w);

  virtual bool breaks_left() const = 0;
};

}  // namespace quorbel
