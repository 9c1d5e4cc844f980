/*
 * Checks what the leaderboards make of the answers that online services give: the player's
 * placing, the rows of the overlay and the names in them. Answers come from scripted services or
 * are posted by hand, and the overlay's contents are read back from the lb_entry instances in the
 * world. One busy board serves both the store and the Switch, so the same ranks are expected on
 * each.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "screens/lb_entry.h"
#include "screens/lb_overlay.h"
#include "screens/screen_game.h"

namespace quorbel {
namespace {

// Twenty rows, of which the tenth is the player's on every service.
scripted_board busy_board() {
  scripted_board board{.player_rank = 10};
  for (int rank = 1; rank <= 20; ++rank)
    board.rows.push_back({rank, 1000 * rank, "Rival", "rival"});
  // Index 9 is rank 10, and the row is replaced whole, so the ranks still run from 1 to 20 without
  // a gap.
  board.rows[9] = {10, 10000, "Player 0", "player"};
  return board;
}

// The ranks that a column shows, with a star on the player's.
std::string ranks_in(const world& w, board_column column) {
  std::string shown;
  for (const lb_entry& entry : w.all<lb_entry>()) {
    if (entry.column == column)
      shown += std::to_string(entry.row.rank) + (entry.player ? "* " : " ");
  }
  return shown;
}

TEST(leaderboards, a_placing_comes_only_from_a_sound_answer_to_its_own_request) {
  screen_game game;
  game.devices.has_store = true;
  placing_request placing;
  placing.ask(game.w, "Level1", 10);
  // The leading number says which request is answered, and the one just asked is 1. A sound answer
  // without the player's id means unranked; a wrong request number, a negative rank or an empty
  // list gives no result at all, which is not the same.
  const struct {
    store_scores scores;
    std::optional<int> rank;
  } cases[] = {{{1, {{7, 100, "", "player"}}}, 7},
               {{1, {{7, 100, "", "rival"}}}, placing_request::unranked},
               {{2, {{7, 100, "", "player"}}}, std::nullopt},
               {{1, {{-3, 100, "", "player"}}}, std::nullopt},
               {{1, {}}, std::nullopt}};
  for (const auto& each : cases)
    EXPECT_EQ(placing.hear(game.w, answer::of(each.scores)), each.rank);
}

TEST(leaderboards, the_overlay_needs_a_store_and_closes_on_back) {
  screen_game game;
  game.g().stage_clear = true;
  EXPECT_FALSE(open_lb_overlay(game.w));
  game.devices.has_store = true;
  game.devices.net().online = true;
  game.devices.store()->board = busy_board();
  ASSERT_TRUE(open_lb_overlay(game.w));
  game.run(3);
  // The player's column centres on rank 10 with two rows on either side; the other shows the top
  // five.
  EXPECT_EQ(ranks_in(game.w, board_column::yours), "8 9 10* 11 12 ");
  EXPECT_EQ(ranks_in(game.w, board_column::best), "1 2 3 4 5 ");
  game.press(key::escape);
  EXPECT_EQ(game.count("lb_overlay") + game.count("lb_entry"), 0);
}

TEST(leaderboards, the_switch_overlay_neither_doubles_rows_nor_repeats_an_error) {
  screen_game game(operating_system::nintendo_switch);
  scripted_switch& console = *game.devices.nintendo_switch();
  game.devices.net().online = console.online_service = true;
  console.board = busy_board();
  ASSERT_TRUE(open_lb_overlay(game.w));  // it fetches at once, and again at the login's answer
  game.run(3);
  // Had the second fetch added to the first, each rank would appear twice here.
  EXPECT_EQ(ranks_in(game.w, board_column::yours), "8 9 10* 11 12 ");
  EXPECT_EQ(calls_to(console, "common_data 0 Player 0"), 1);

  // Three errors make two messages, because the second 2001 repeats the one before it.
  for (const int error : {2001, 2001, 2002})
    game.devices.answers.post(online_event{.id = online_event::scores, .error = error});
  game.run(1);
  EXPECT_EQ(calls_to(console, "show_error"), 2);

  // An error of the game server, unlike those of the scores above, also takes the rows away.
  game.devices.answers.post(online_event{.id = online_event::game_server, .error = 5});
  game.run(1);
  EXPECT_EQ(game.count("lb_entry"), 0);
}

TEST(leaderboards, a_strangers_name_is_made_printable_and_cut_to_fit) {
  test_rooms();
  // The space, the newline, the quote, the accented letter and the stray byte each become one
  // question mark, though the accented letter takes two bytes in UTF-8.
  EXPECT_EQ(displayable_name("a b\n\"\u00e9~\xff", 400), "a?b???~?");
  const std::string cut = displayable_name(std::string(5000, 'x'), 128);
  ASSERT_TRUE(cut.ends_with("xx..."));
  EXPECT_LE(text_width("font_dialog"_font, cut), 128);
  EXPECT_GT(text_width("font_dialog"_font, "x" + cut), 128) << "cut no more than it must";
}

}  // namespace
}  // namespace quorbel
