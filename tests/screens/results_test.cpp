/*
 * Checks what follows a finished run: how judge_run weighs a time, awards the star and posts the
 * score, and how the results panel takes input afterwards. The first tests call judge_run directly
 * with made-up times; the others let finish_after time a short run and bring up the panel. Times
 * are in hundredths of a second, so 900 is nine seconds.
 */
#include <gtest/gtest.h>

#include "screens/leaderboard_button.h"
#include "screens/screen_game.h"
#include "screens/star_count_star.h"

namespace quorbel {
namespace {

using panel = pq_stage_complete_inner;

TEST(run_result, keeps_only_a_better_time_and_awards_a_star_once) {
  screen_game game;
  game.g().progress.edit().best_times_h[1] = 0;
  EXPECT_FALSE(best_medal_of(game.w, 1)) << "a stored 0 is no time";
  // 61000 is 610 seconds, and such a run sets no best even though there is none to beat.
  EXPECT_FALSE(judge_run(game.w, 1, 61000, "10:00.00").new_best);

  const run_result first = judge_run(game.w, 1, 900, "00:09.00");
  EXPECT_TRUE(first.new_best && first.first_star);

  const run_result second = judge_run(game.w, 1, 950, "00:09.50");
  EXPECT_FALSE(second.new_best || second.first_star);
  // The slower run gets the text of the earlier best, not its own.
  EXPECT_EQ(second.best_text, "00:09.00");
  EXPECT_EQ(best_time_of(game.w, 1), 900);
  EXPECT_EQ(game.g().stars_got, 1);
  EXPECT_EQ(game.g().streak, 1);
}

TEST(run_result, posts_only_todays_stage_on_a_trusted_clock) {
  const struct {
    int stage;
    double clock_offset;
    int posts;
  } cases[] = {{1, 86400, 1}, {1, -86401, 0}, {365, 0, 0}};
  // The scripted date is 1 January, so stage 1 is today's and stage 365 is not. A clock offset of
  // 86400 seconds, a full day, still lets the score through, while -86401 holds it back. The run
  // is a new best in all three cases.
  for (const auto& each : cases) {
    screen_game game;
    game.devices.has_store = true;
    game.g().timestamp_offset = each.clock_offset;
    EXPECT_TRUE(judge_run(game.w, each.stage, 1234, "00:12.34").new_best);
    EXPECT_EQ(calls_to(*game.devices.store(), "score"), each.posts);
    // The service gets milliseconds: 1234 hundredths go out as 12340. Equal counts here and above
    // mean that no other score was sent.
    EXPECT_EQ(calls_to(*game.devices.store(), "score Level1 12340"), each.posts);
  }
}

TEST(results, a_first_star_holds_the_buttons_and_is_counted_when_it_lands) {
  screen_game game;
  panel& results = game.finish_after(60);
  EXPECT_FALSE(results.buttons[panel::leaderboard].assigned()) << "there is no store";
  game.press(key::enter);
  EXPECT_FALSE(results.button_pressed);

  auto& count = game.the<star_count_star>();
  EXPECT_EQ(game.run_until([&] { return count.show_number == 1; }), 24 + 48 - 2);

  // Once the star is counted, Enter is taken; without a move of the cursor it restarts the stage.
  game.run(1, {key::enter});
  EXPECT_EQ(game.run_until([&] { return !game.w.exists<panel>(); }), 139);
  EXPECT_EQ(game.w.room().name, "Level1");
}

TEST(results, after_midnight_the_only_way_is_home) {
  screen_game game(operating_system::ios);
  // The date changes after the stage was entered, so the run ends on a stage that is no longer
  // today's.
  game.devices.clock().set(*parse_date_time("2028-01-02"));
  panel& results = game.finish_after(60);
  game.run(70);
  game.press(key::down);
  game.touch(*game.w.get(results.buttons[panel::restart]));
  EXPECT_EQ(results.selected_button, panel::home);
  EXPECT_FALSE(results.button_pressed);
}

TEST(results, sharing_leaves_the_buttons_working) {
  screen_game game(operating_system::ios);
  panel& results = game.finish_after(60);
  game.run(70);
  game.touch(*game.w.get(results.buttons[panel::share]));
  // A run of 60 frames is one second, hence the 00:01.00 between the stars.
  EXPECT_EQ(calls_to(*game.devices.phone(),
                     "share Quorbel text/plain I just completed today's #Quorbel level, " +
                         results.run.stage_name +
                         ", in \u2B5000:01.00\u2B50\n \nDownload Quorbel to compete! "),
            1);
  game.run(12);
  EXPECT_TRUE(results.takes_input());
}

TEST(results, android_shows_the_notice_before_the_first_board_only) {
  screen_game game(operating_system::android);
  accounts(game.w).gpg_ok = true;
  game.finish_after(60);
  game.run(70);
  auto& button = game.the<leaderboard_button>();
  EXPECT_EQ(button.rank, placing_request::unranked) << "the service said -1";

  game.touch(button);
  game.run(50);
  // The first touch brings up the notice, and the board has to wait for it.
  EXPECT_EQ(calls_to(*game.devices.games(), "show_board"), 0);
  game.touch(game.the("pq_settings_gotit"));
  game.run(20);
  game.touch(button);
  // The count adds up over the test: one board opened when the notice was accepted, and one at
  // once on this second touch.
  EXPECT_EQ(calls_to(*game.devices.games(), "show_board"), 2);
  EXPECT_EQ(game.count("lb_message") + game.count("pq_settings_gotit"), 0);
}

}  // namespace
}  // namespace quorbel
