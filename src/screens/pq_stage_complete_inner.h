/*
 * Declares the results panel, whose run_result is filled in create and afterwards read by input
 * and drawing. The item values double as indexes into the array of button handles, so the two must
 * change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frame/modal_panel.h"
#include "screens/leaderboards.h"
#include "screens/menu_button.h"
#include "screens/run_result.h"

namespace quorbel {

// The results panel. It judges the run as it is made, shows the outcome and offers the ways on.
class pq_stage_complete_inner : public object<pq_stage_complete_inner, modal_inner>,
                                public board_opener {
 public:
  // Keep item_count last, as it gives the array its size.
  enum item : std::uint8_t { home, restart, share, leaderboard, item_count };

  static constexpr point size{432, 336};

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  void rearm_buttons_in(int frames) override { timers.set(rearm_buttons, frames); }

  run_result run;
  item selected_button = restart;
  std::array<handle<instance>, item_count> buttons;  // one that is not offered stays unassigned

 private:
  // on_timer treats whatever is not one of the first three as rearm_buttons, so a new timer needs
  // a branch of its own.
  enum : timer_id { toggle_flash, send_star, save_again, rearm_buttons };

  struct piece {
    handle<instance> thing;
    // From the panel's position, as it was when the thing was carried.
    point offset;
  };

  instance& carry(instance& thing);
  void add_buttons(world& w);
  menu_button& add_button(world& w, item which, sprite_id picture, point offset);
  void hear_arrows(world& w);
  void activate(world& w, item which);
  void draw_times(canvas& c) const;
  void draw_medal_times(const world& w, canvas& c) const;

  std::vector<piece> pieces_;
  // Whether an arrow was down at the last hearing, so that a held arrow counts once.
  bool arrow_pressed_ = false;
  bool flash_ = false;
};

}  // namespace quorbel
