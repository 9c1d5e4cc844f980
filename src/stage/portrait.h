#pragma once

#include "engine/object.h"
#include "stage/speaker.h"

namespace quorbel {

// The speaker's face, on the overlay. It blinks now and then while at rest.
class portrait : public object<portrait> {
 public:
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& /*w*/, canvas& /*c*/) const override {}
  void draw_overlay(const world& /*w*/, canvas& c) const override { draw_self(c); }

  void show(const speaker& next) { who_ = next, sprite = next.idle; }
  void talk() { sprite = who_.talking; }
  void rest();

 private:
  speaker who_;
};

}  // namespace quorbel
