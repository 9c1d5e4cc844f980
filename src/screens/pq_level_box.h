#pragma once

#include <cstdint>

#include "screens/landing_card.h"
#include "screens/leaderboards.h"
#include "screens/touch_button.h"

namespace quorbel {

// The landing's card, and all that can be chosen from it. It takes one choice and leaves the
// room; at midnight it starts the room again, for the new day's stage.
class pq_level_box : public object<pq_level_box, landing_card>, public board_opener {
 public:
  void create(world& w) override;
  void on_answer(world& w, const answer& news) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  void rearm_buttons_in(int frames) override;
  void overlay_closed(world& w) override { fetch_player_placing(w); }

 private:
  enum class destination : std::uint8_t { stage, title, costumes, settings };

  void add_buttons(world& w);
  void fetch_player_placing(world& w);
  void check_day(const world& w);

  void choose(world& w, destination where);
  bool leaves_the_menus() const;
  void cover_view(world& w);
  void leave(world& w) const;

  void tap_leaderboard(world& w);
  void open_overlay(world& w);
  void draw_prompts(const world& w, canvas& c) const;

  handle<touch_button> play_button_;
  handle<touch_button> back_button_;
  handle<touch_button> costumes_button_;
  handle<touch_button> settings_button_;
  handle<touch_button> lb_button_;

  std::string lb_id_;
  placing_request placing_request_;
  destination chosen_ = destination::stage;
  bool can_go_ = false;
  bool button_pressed_ = false;
  bool day_over_ = false;
  bool lb_open_ = false;  // the answers that come are the overlay's
};

}  // namespace quorbel
