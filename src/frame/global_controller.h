#pragma once

#include <vector>

#include "frame/saving.h"
#include "frame/services.h"

namespace quorbel {

// Lives for the whole run: it saves and loads, ends rumbles, follows the player from device to
// device, and freezes the game when the system pauses it or an Xbox user or pad is lost.
struct global_controller : object<global_controller, services> {
  enum : timer_id { end_rumble };

  save_queue saves;

  static void describe(kind<global_controller>& k);

  // Ends an error freeze. Without one it does nothing.
  void dismiss_error_overlay(world& w);

  void create(world& w) override;
  void on_answer(world& w, const answer& news) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void draw_overlay(const world& w, canvas& c) const override;
  void room_ended(world& w) override;
  void game_ended(world& w) override { saves.finish(w); }

 private:
  void show_error_box(world& w);
  void follow_system_pause(world& w);
  void freeze(world& w);
  void thaw(world& w);

  snapshot frozen_frame_;
  std::vector<handle<instance>> frozen_;  // not those that a pause had already put to sleep
  bool error_box_due_ = false;            // a freeze gets one box
};

// Awake or asleep. Throws std::logic_error in a world that did not begin in the first room.
global_controller& the_global_controller(world& w);

}  // namespace quorbel
