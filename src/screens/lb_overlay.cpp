/*
 * Shows today's board in two columns and keeps them up to date as answers arrive.
 * `open_lb_overlay` checks the service and starts any login, then creates the overlay, whose
 * `step` sends the first fetch. Answers come back through `on_answer`, which matches each to a
 * column and has `fill` replace that column's `lb_entry` instances. The rows draw themselves,
 * while the overlay draws the headings, messages and spinner. `close` removes the rows and hands
 * control back to the room's `board_opener`.
 */
#include "screens/lb_overlay.h"

#include <algorithm>
#include <array>

#include "engine/kind.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/modal_panel.h"
#include "frame/prompts.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "screens/lb_entry.h"
#include "screens/leaderboards.h"
#include "screens/lettering.h"
#include "screens/menu_input.h"

namespace quorbel {
namespace {

constexpr int rows_shown = 5;
constexpr int fetch_call_limit = 9;

constexpr font_id font = "cutscene_font_shadow"_font;
constexpr double dimness = 0.92;
constexpr int fade_frames = 6;
constexpr double margin = 20;
constexpr double heading_top = 30;
constexpr double first_row_top = 83;
constexpr double row_pitch = 76;
constexpr colour divider_colour = rgb(0x5a4470);

constexpr std::array both_columns = {board_column::yours, board_column::best};

// Splits the view down the middle: on a view 960 wide at x 0, `best` starts at 480 and both
// columns are 480 wide.
rect area_of(board_column column, const rect& view) {
  const double half = view.width / 2;
  return {view.x + (column == board_column::best ? half : 0), view.y, half, view.height};
}

}  // namespace

// Today's board in two columns: the times around the player's, and the best.
class lb_overlay : public object<lb_overlay, modal_panel> {
 public:
  static void describe(kind<lb_overlay>& k) { k.sprite("spr_loading_spinner"_sprite); }

  void create(world& w) override {
    w.tweens.start(*this, property::alpha, alpha = 0, dimness, fade_frames, curve::quad_in_out);
    lb_id_ = todays_board_id(w);
    // The spinner is for the game server; with a store `loading_` stays false.
    loading_ = board_service_of(w) == board_service::game_server;
  }

  void step(world& w) override {
    // While the call count is at the limit the flag stays set, so the fetch is tried again on
    // later frames and goes out once the count has dropped.
    if (attempt_connection_ && accounts(w).call_count < fetch_call_limit) {
      attempt_connection_ = false;
      fetch_overlay_scores(w);
    }
    if (dismiss_pressed(w)) close(w);
  }

  void on_answer(world& w, const answer& news) override {
    if (const auto* scores = news.as<store_scores>()) hear_store(w, *scores);
    if (const auto* event = news.as<online_event>()) hear_game_server(w, *event);
    // A successful login fetches again, since a request sent before it may have gone unanswered.
    // The call also posts the player's record, so it must run for every answer.
    if (greet_game_server(w, news)) fetch_overlay_scores(w);
  }

  void draw(const world& w, canvas& c) const override {
    modal_panel::draw(w, c);
    const rect& view = c.view();
    c.rectangle({view.centre().x - 1, view.y + margin, 2, view.height - 2 * margin},
                divider_colour);
    for (const board_column column : both_columns) draw_column(c, column);
    c.text(font, prompt(w, prompt_action::back, "BACK"), {view.x + margin, view.bottom() - margin},
           {.down = align::end});
  }

 private:
  // `request` is the number the store gave the column's latest download, and `hear_store` uses it
  // to tell the two answers apart. `no_scores` is set from game server answers.
  struct column_state {
    int request = 0;
    bool no_scores = false;
  };

  column_state& state_of(board_column column) { return columns_.at(static_cast<int>(column)); }

  void fetch_overlay_scores(world& w) {
    w.remove_all<lb_entry>();
    if (store_service* store = devices(w).store()) {
      // Division truncates towards zero, so the range is -2 to 2: the player, two places above and
      // two below, five rows in all.
      state_of(board_column::yours).request =
          store->download_around_player(lb_id_, -rows_shown / 2, rows_shown / 2);
      state_of(board_column::best).request = store->download_ranks(lb_id_, 1, rows_shown);
      return;
    }
    const player_accounts& player = accounts(w);
    for (const rank_mode mode : {rank_mode::around_player, rank_mode::top}) {
      devices(w).nintendo_switch()->get_scores(player.user_index, lb_id_, mode, rows_shown,
                                               player.leaderboard_offset);
    }
  }

  void hear_store(world& w, const store_scores& scores) {
    for (const board_column column : both_columns) {
      // An answer to an older request matches neither column and is dropped, and so is one with a
      // malformed row. An empty answer is well formed and clears its column.
      if (scores.request != state_of(column).request || !well_formed(scores.rows)) continue;
      fill(w, column, scores.rows, &board_row::user_id, devices(w).store()->player_id());
    }
  }

  void hear_game_server(world& w, const online_event& event) {
    loading_ = false;
    if (event.id == online_event::game_server && event.error != 0) {
      errors_.report(w, event);
      no_connection_ = true;
      w.remove_all<lb_entry>();
    } else if (event.id == online_event::scores && event.error != 0) {
      // Both columns' requests can fail for the same reason, so an error code that repeats the
      // last one is not shown twice.
      errors_.report_unless_repeated(w, event);
    } else if (event.id == online_event::scores && well_formed(event.rows)) {
      // Switch answers carry no request number here, so the mode they were asked with tells the
      // column.
      const auto column = event.mode == rank_mode::top ? board_column::best : board_column::yours;
      state_of(column).no_scores = event.rows.empty();
      no_connection_ = false;
      fill(w, column, event.rows, &board_row::name,
           devices(w).nintendo_switch()->nickname(accounts(w).user_index));
    }
  }

  // The latest answer has the column to itself. The player's row is the one whose `mark` is `own`.
  void fill(world& w, board_column column, const std::vector<board_row>& rows,
            std::string board_row::*mark, const std::string& own) const {
    for (lb_entry& old : w.all<lb_entry>()) {
      if (old.column == column) w.remove(old);
    }
    point at = area_of(column, globals(w).screen()).corner() + point{0, first_row_top};
    // Rows past the fifth are ignored. The tops lie at 83, 159, 235, 311 and 387 below the top of
    // the screen.
    for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), rows_shown); ++i) {
      // These fields are set in the callback because `lb_entry::create` chooses the icon and cuts
      // the name from them. `player` compares the row's original text, before that cut.
      w.create<lb_entry>(at, depth - 1, [&](lb_entry& entry) {
        entry.row = rows[i];
        entry.column = column;
        entry.player = rows[i].*mark == own;
      });
      at.y += row_pitch;
    }
  }

  void close(world& w) {
    click(w);
    // The rows are separate instances and would stay on the screen if just the overlay were
    // removed.
    w.remove_all<lb_entry>();
    w.each_in_role<board_opener>([&](instance&, board_opener& opener) {
      opener.rearm_buttons_in(rearm_after_board_frames);
      // After a lost connection the opener still gets its input back, but is not told to ask for
      // the placing again.
      if (!no_connection_) opener.overlay_closed(w);
    });
    w.remove(*this);
  }

  void draw_column(canvas& c, board_column column) const {
    const rect area = area_of(column, c.view());
    const auto write = [&](std::string_view text, double top) {
      c.text(font, text, {area.centre().x, top},
             {.across = align::centre, .scale = scale_to_fit(font, text, area.width - margin)});
    };
    write(column == board_column::yours ? "_ YOUR TIME _" : "_ BEST TIMES _", area.y + heading_top);
    // The order matters: a connection error hides the other two states, and an empty board takes
    // precedence over the spinner.
    if (no_connection_) {
      write("ERROR: COULD NOT GET TIMES!", area.centre().y - 15);
      write("CHECK INTERNET CONNECTION", area.centre().y + 15);
    } else if (columns_.at(static_cast<int>(column)).no_scores) {
      write("NO TIMES YET!", area.centre().y - 7);
    } else if (loading_) {
      c.sprite(sprite, frame, area.centre());
    }
  }

  std::string lb_id_;
  // Indexed by `board_column`, so a new column needs a larger array and an entry in
  // `both_columns`.
  std::array<column_state, 2> columns_{};
  // True until the first fetch has been sent.
  bool attempt_connection_ = true;
  bool loading_ = false;
  // Set when the game server reports an error, and cleared by the next well-formed scores.
  bool no_connection_ = false;
  error_reporter errors_;
};

// The checks run before the overlay is created, so a false result leaves no overlay behind. On the
// Switch the user is opened first, then the console connects, and the login comes last; its answer
// reaches the overlay's `on_answer`.
bool open_lb_overlay(world& w) {
  const board_service service = board_service_of(w);
  if (service == board_service::games || !boards_reachable(w)) return false;
  if (service == board_service::game_server) {
    switch_services& console = *devices(w).nintendo_switch();
    console.open_user(accounts(w).user_index);
    if (!console.connect()) return false;
    gameserver_login(w);
  } else if (!devices(w).net().connected()) {
    return false;
  }
  w.create<lb_overlay>(globals(w).screen().corner(), modal_panel::usual_depth);
  return true;
}

QUORBEL_OBJECT(lb_overlay);

}  // namespace quorbel
