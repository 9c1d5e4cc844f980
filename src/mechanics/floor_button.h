#pragma once

#include "mechanics/buttons.h"

namespace quorbel {

// When all those of a channel are held down together, they stay down and its blocks open.
struct floor_button : object<floor_button, buttons> {
  static void describe(kind<floor_button>& k);

  void on_timer(world& w, timer_id timer) override;

  bool explode = false;  // it bursts once it has done its work

 protected:
  pictures looks() const override;
  void on_press(world& w) override;

 private:
  enum : timer_id { burst_timer };
};

}  // namespace quorbel
