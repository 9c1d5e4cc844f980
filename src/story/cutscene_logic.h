#pragma once

#include <cstdint>

#include "engine/easing.h"
#include "story/letterbox.h"

namespace quorbel {

// A cutscene's director. It frames the scene and lets the player cut it short; the room's script
// plays it. Place it first, so that the others find the view in place.
class cutscene_logic : public object<cutscene_logic> {
 public:
  static void describe(kind<cutscene_logic>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // Closes the bars and goes on: after the intro to the tutorial, after any other scene to the
  // landing screen. Only the first call counts.
  void finish_cutscene();

 private:
  // The first press brings up the prompt, and the second one skips.
  enum class skip : std::uint8_t { locked, ready, arming, prompting, done };

  void press_cutscene_skip(world& w);
  void move_bars(world& w, int apart, curve shape) const;

  handle<letterbox> top_letterbox_;
  handle<letterbox> bottom_letterbox_;
  skip skip_ = skip::locked;
  bool finished_ = false;
};

// For a script whose lead actor has left: finishes the scene and silences it.
void end_scene(world& w);

// Removes the actor, if there is one, once it is more than `margin` past the view's right edge.
bool take_off_stage(world& w, instance* actor, double margin);

}  // namespace quorbel
