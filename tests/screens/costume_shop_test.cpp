/*
 * Plays the costume shop by key presses and checks stars, unlocked costumes and what is worn after
 * a restart. Each press needs time for the row to slide before the next one counts.
 */
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "screens/pq_costumes.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

void open_shop(test_game& game, int stars) {
  globals(game.w).stars_got = stars;
  game.w.enter_room("PQCostumes");
  game.run(60);
}

void press_and_wait(test_game& game, key which) {
  game.press(which);
  game.run(48);
}

std::string costume_at_next_launch(test_game& game) {
  // A new world on the same devices knows only what was saved, so this tells saved choices from
  // those merely held in memory.
  const world next = start_up(test_rooms(), game.devices);
  return globals(next).character;
}

TEST(costume_shop, a_costume_costs_ten_stars) {
  for (const int stars : {9, 10}) {
    test_game game;
    open_shop(game, stars);
    press_and_wait(game, key::right);
    press_and_wait(game, key::enter);
    const game_globals& g = globals(game.w);
    // Nine stars are too few and stay 9; ten are spent down to 0.
    EXPECT_EQ(g.stars_got, stars % 10);
    EXPECT_EQ(g.progress->costumes_unlocked[1], stars == 10);
    EXPECT_EQ(costume_at_next_launch(game), stars == 10 ? "grumblebunjr" : "pibbet");
  }
}

TEST(costume_shop, wearing_is_free_and_is_saved_at_once) {
  test_game game;
  open_shop(game, 25);
  // Buys the second costume, chooses it again, and goes back to the first. Only the purchase costs
  // anything: 25 - 10 = 15.
  for (const key each : {key::right, key::enter, key::enter, key::left, key::enter}) {
    press_and_wait(game, each);
  }
  EXPECT_EQ(globals(game.w).stars_got, 15);
  EXPECT_EQ(costume_at_next_launch(game), "pibbet");
}

TEST(costume_shop, nothing_is_bought_while_the_row_slides) {
  test_game game;
  open_shop(game, 10);
  press_and_wait(game, key::right);
  // No wait follows, so enter arrives in mid-slide. Ten stars would pay for a costume, so an
  // accepted press would show.
  game.press(key::right);
  press_and_wait(game, key::enter);
  EXPECT_EQ(globals(game.w).stars_got, 10);
}

TEST(costume_shop, holding_walks_the_row_from_the_worn_costume_to_its_end) {
  test_game game;
  globals(game.w).character = "zorvan";
  open_shop(game, 0);
  EXPECT_EQ(game.the<pq_costumes>().costume_position, 8);
  game.run(120, {key::d});
  EXPECT_EQ(game.the<pq_costumes>().costume_position, 10);
  for (const costume& tile : game.w.all<costume>()) EXPECT_EQ(tile.x == 480, tile.number == 10);
}

}  // namespace
}  // namespace quorbel
