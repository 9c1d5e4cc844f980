/*
 * Opens the Android service's board screen, with a one-time notice in front of it.
 * `open_games_board` either calls `show_board` at once or drops in a panel that keeps the board's
 * id, waits for its button, and calls `show_board` from a timer. The flag `lb_message_shown` in
 * the globals decides between the two.
 */
#include "screens/lb_message.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/modal_panel.h"
#include "frame/rumble.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "screens/leaderboards.h"
#include "screens/lettering.h"
#include "screens/menu_button.h"
#include "screens/menu_input.h"

namespace quorbel {
namespace {

void show_board(world& w, std::string_view board) {
  // The openers are re-armed before reachability is tested, so a screen that locked its input gets
  // it back even when no board can be shown.
  w.each_in_role<board_opener>(
      [](instance&, board_opener& opener) { opener.rearm_buttons_in(rearm_after_board_frames); });
  if (boards_reachable(w)) devices(w).games()->show_leaderboard(board);
}

}  // namespace

// The notice's backdrop.
struct lb_message : object<lb_message, modal_panel> {
  static constexpr int own_depth = -6;
};

struct pq_settings_gotit : object<pq_settings_gotit> {
  static void describe(kind<pq_settings_gotit>& k) { k.sprite("spr_pq_settings_gotit"_sprite); }
};

// A weekday's board gathers the times of every week, so the player is told which view to pick.
struct lb_message_inner : object<lb_message_inner, modal_inner> {
  enum : timer_id { open_board };

  static constexpr panel_drop drop{.rest_above_middle = 105};
  static constexpr int deaf_frames = 12;
  // The board opens six frames after the press, which leaves the button's pop and click time to be
  // noticed.
  static constexpr int frames_to_board = 6;
  static constexpr point button_offset{0, 128};
  static constexpr point text_offset{0, 50};
  static constexpr double text_margin = 36;
  static constexpr double card_margin = 20;
  static constexpr double card_height = 190;
  static constexpr double widest_card = 800;
  static constexpr int card_border = 32;

  std::string board;
  handle<pq_settings_gotit> button;

  void create(world& w) override {
    // The panel is deaf for its first 12 frames, so the touch that opened it does not also press
    // the button. `on_timer` hands this timer to `modal_inner`.
    timers.set(arm_input, deaf_frames);
    stop_rumble(w);
    button = w.create<pq_settings_gotit>(position() + button_offset, depth - 1);
  }

  void step(world& w) override {
    if (!takes_input() || !touched(w, *w.get(button))) return;
    button_pressed = true;
    pop(w, *w.get(button));
    click(w);
    timers.set(open_board, frames_to_board);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer != open_board) return modal_inner::on_timer(w, timer);
    show_board(w, board);
    w.remove_all<lb_message>();
  }

  // The button is an instance of its own, so it has to be moved along with the panel on each
  // frame, and `on_removed` has to take it away.
  void end_step(world& w) override { w.get(button)->place(position() + button_offset); }
  void on_removed(world& w) override { w.remove(button); }

  void draw(const world& /*w*/, canvas& c) const override {
    constexpr font_id font = "font_dialog"_font;
    constexpr std::string_view text = "Choose 'This Week' to see the relevant scores";
    // On a view 700 wide the card is 660 across and its text is scaled to fit 588. From a view of
    // 840 upwards the card stays at 800.
    const double across = std::min(widest_card, c.view().width - 2 * card_margin);
    c.panel("spr_card_dark"_sprite, 0, {x - across / 2, y, across, card_height}, card_border);
    draw_shadowed(c, font, text, position() + text_offset,
                  {.across = align::centre,
                   .down = align::centre,
                   .scale = scale_to_fit(font, text, across - 2 * text_margin)},
                  {0, 2});
  }
};

void open_games_board(world& w, std::string_view board) {
  game_globals& g = globals(w);
  if (g.lb_message_shown) return show_board(w, board);
  g.lb_message_shown = true;
  auto& notice = w.create<lb_message>(g.screen().corner(), lb_message::own_depth);
  // The id is stored after `drop_in` returns, so `create` cannot use it. Its first reader is the
  // `open_board` timer.
  notice.drop_in<lb_message_inner>(w, lb_message_inner::drop).board = board;
}

QUORBEL_OBJECT(lb_message);
QUORBEL_OBJECT(pq_settings_gotit);
QUORBEL_OBJECT(lb_message_inner);

}  // namespace quorbel
