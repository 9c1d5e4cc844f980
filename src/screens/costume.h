#pragma once

#include "screens/bobbing.h"

namespace quorbel {

// A tile of the costume shop: grey while it is locked, and under an arrow while it is worn.
class costume : public object<costume> {
 public:
  void create(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  int number = 0;  // in costume_ids
  bool selected = false;

 private:
  sprite_id glow_;
  handle<bobbing> arrow_;
};

}  // namespace quorbel
