#pragma once

#include <optional>

#include "engine/object.h"

namespace quorbel {

// In the pause menu of a touch screen: a handle that stands where the direction pad does in play,
// and moves it sideways. The new place is kept by the next save.
class adjust_controls : public object<adjust_controls> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 private:
  void follow_fingers(world& w);
  void slide_to(world& w, double from_left);

  bool button_pressed_ = false;
  bool drag_mode_ = false;
  std::optional<int> dragging_finger_;
};

}  // namespace quorbel
