/*
 * Tests what hazards do to the hero and what he can do about them. Many of the tests use one
 * corridor with a single object in its way: he walks or is placed there, and the test waits to see
 * whether the game ends. The others draw a room of their own or enter a named one, for hazards
 * that need a trigger, a mount or water. Cases often come in pairs, so that the deadly outcome is
 * shown beside the one he survives.
 */
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "hazards/falling_blocks.h"
#include "mechanics/crates.h"
#include "stage/hero_body.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// A corridor with the hero at its left end, and one object in a column five tiles ahead of him.
void enter_corridor(test_game& game, const std::string& object, int row) {
  std::string text = "stage Forest\nmark x " + object + "\npanel 0 0\n";
  std::string rows[] = {"............", "............", "............",
                        "............", "............", ".S..........",
                        "######.#####", "######.#####", "############"};
  // The floor has a gap in the object's column. An object above the floor gets it filled so that
  // he can walk up to it, while one in row 6 fills the gap itself and has an open space beneath
  // it.
  if (row < 6) rows[6][6] = '#';
  rows[row][6] = 'x';
  for (const std::string& each : rows) text += each + "\n";
  game.enter(text);
  game.emerge();
}

constexpr int ceiling_row = 2;
constexpr int walking_row = 5;
constexpr int floor_row = 6;
constexpr double object_left = 6 * tile_size;

void walk_to_the_object(test_game& game) {
  const auto& hero = game.the<hero_body>();
  // He may die before he arrives, so his death ends the walk too. The limit of 120 frames covers
  // an object that blocks his way.
  game.run_until([&] { return hero.dead || hero.x > object_left + 12; }, {key::right}, 120);
}

// He stands still while this waits. The result is negative if he is still alive after 300 frames.
int frames_to_death(test_game& game) {
  return game.run_until([&] { return globals(game.w).gameover; }, {}, 300);
}

TEST(hazards, kill_a_hero_who_walks_up_and_waits_and_the_harmless_do_not) {
  struct harm_case {
    std::string object;
    int row;
    bool kills = true;
  };
  // Cases are deadly unless they say otherwise. The harmless ones at the end show that neither the
  // corridor nor the wait kills him.
  for (const auto& [object, row, kills] : {
           harm_case{"spikes", walking_row},
           {"spikes facing=left", walking_row},
           {"hidden_spike", walking_row},
           {"saw", walking_row},
           {"spiked_ball", walking_row},
           {"medium_spiky_block", walking_row - 1},
           {"boulder", walking_row},
           {"cannon_right dx=96", walking_row},
           {"flamethrower facing=down", ceiling_row},
           {"old_flamethrower714 facing=down", ceiling_row},
           {"side_fire", 0},
           {"big_fire", walking_row - 2},
           {"hurt_area", floor_row},
           {"falling_spike", ceiling_row},
           {"hard_mode_fire", walking_row, false},
           {"side_fire_smoke", 0, false},
           {"spikes facing=down", walking_row - 1, false},
       }) {
    test_game game;
    enter_corridor(game, object, row);
    // He must be alive before he sets out, so that a death later on can be put down to the walk
    // and the object.
    ASSERT_FALSE(globals(game.w).gameover) << object;
    walk_to_the_object(game);
    EXPECT_EQ(frames_to_death(game) >= 0, kills) << object;
  }
}

TEST(quicksand_area, leaves_him_a_second_in_which_to_struggle_out) {
  for (const bool jumps : {false, true}) {
    test_game game;
    enter_corridor(game, "quicksand_area", floor_row);
    auto& hero = game.the<hero_body>();
    hero.x = object_left + 16;
    game.run(50);
    EXPECT_GT(hero.bounds().bottom, floor_row * tile_size + 16);
    // Each round holds the jump for 8 frames and lets go for 4, so the next round is a new press.
    // It stops once he is past the right edge of the sand, or after 8 tries.
    for (int taps = 0; jumps && hero.x < object_left + tile_size && taps < 8; ++taps) {
      game.run(8, {key::space, key::right});
      game.run(4, {key::right});
    }
    game.run(10, {key::right});
    EXPECT_EQ(frames_to_death(game) < 0, jumps);
  }
}

TEST(collapsing_ground, drops_him_48_frames_after_he_treads_on_it) {
  test_game game;
  enter_corridor(game, "collapsing_ground", floor_row);
  game.the<hero_body>().x = object_left + 16;
  game.run_until([&] { return game.heard("snd_break"_sound); });
  // The 48 frames are counted from the breaking sound, not from the moment he was put there.
  EXPECT_EQ(game.run_until([&] { return game.count("collapsing_ground") == 0; }), 48);
  game.run(30);
  EXPECT_GT(game.the<hero_body>().y, floor_row * tile_size);
}

TEST(falling_blocks, crushes_him_from_above_but_may_be_ridden_down) {
  for (const bool rides : {false, true}) {
    test_game game;
    enter_corridor(game, "falling_blocks", ceiling_row);
    const auto& block = game.the<falling_blocks>();
    auto& hero = game.the<hero_body>();
    EXPECT_TRUE(block.resting());
    // A rider starts 30 above the block's own position and comes down on it. Otherwise he stays at
    // his height on the floor, right under the block.
    hero.place({object_left + 16, rides ? block.y - 30 : hero.y});
    game.run_until([&] { return block.shake; });
    EXPECT_EQ(game.run_until([&] { return block.fall; }), 60);
    if (rides) {
      // The block falls three rows, from row 2 to the floor under row 5, in 20 frames.
      EXPECT_EQ(game.run_until([&] { return block.done; }), 20);
      EXPECT_EQ(block.y, walking_row * tile_size);
    }
    EXPECT_EQ(frames_to_death(game) < 0, rides);
  }
}

TEST(falling_blocks, sinks_only_in_quicksand_that_is_under_it) {
  struct pool_case {
    std::string row;
    bool sinks;
  };
  // The sand lies in columns 3 to 8. The first block is in column 2, beside it, and must land; the
  // others are over its first and last columns and must sink. The spring has to outlast the block
  // in either case.
  for (const auto& [row, sinks] :
       {pool_case{"#.b.......", false}, {"#..b......", true}, {"#.......b.", true}}) {
    test_game game;
    game.enter("scenery Desert\nmark b falling_blocks has_spring=true\nmark q quicksand_area\n" +
               ("panel 0 0\n" + row) + "\n..........\n###qqqqqq#\n###......#\n##########");
    game.the<falling_blocks>().trigger_falling_block(game.w);
    game.run(300);
    EXPECT_EQ(game.w.exists<falling_blocks>(), !sinks) << row;
    EXPECT_EQ(game.count("spring"), 1) << row;
  }
}

TEST(cannon_start, sets_off_the_waiting_cannons_only_for_a_rider) {
  for (const bool rides : {false, true}) {
    test_game game;
    game.enter(R"(stage Forest
      mark t cannon_start high=3
      mark m tomatilda
      mark R cannon_right wait_for_trigger=true
      panel 0 0
      ..............R.
      ................
      ................
      .........t......
      ................
      .S...m..........
      ################)");
    globals(game.w).tomatilda_dialog_read = true;
    if (!rides) game.w.remove(game.the("tomatilda"));
    game.emerge();
    auto& hero = game.the<hero_body>();
    // He is dropped from row 1 in column 5, where the mount stands, so he lands on it if it is
    // there.
    hero.place({5.5 * tile_size, tile_size});
    game.run(90);
    ASSERT_EQ(hero.riding, rides);
    // The trigger is in column 9, so going past column 11 takes him through it. Only the riding
    // differs between the two runs.
    game.run_until([&] { return hero.x > 11 * tile_size; }, {key::right});
    EXPECT_EQ(game.count("cannon_ball"), rides ? 1 : 0);
  }
}

TEST(fire_wall, starts_as_one_at_the_trigger_and_grows_louder_as_it_nears) {
  test_game game;
  game.w.enter_room("FireWalls");
  game.emerge();
  const instance& front = game.the("side_fire");
  game.run(30);
  // After 30 frames the fire has not moved, so it is waiting for the trigger and not for a time.
  EXPECT_EQ(front.x, tile_size);
  const double far_gain = game.w.audio.gain("snd_fire"_sound);
  game.run_until([&] { return front.x > tile_size; }, {key::right});
  // He stands still while the fire comes on, so the change in loudness is due to its approach.
  game.run(120);
  // The second piece is exactly one tile behind the first after 120 frames, so the two move as
  // one.
  EXPECT_DOUBLE_EQ(game.the("side_fire_left").x, front.x - tile_size);
  EXPECT_GT(game.w.audio.gain("snd_fire"_sound), far_gain);
}

TEST(rising_water, rises_once_at_the_button_lifts_a_floater_and_drowns_him) {
  test_game game;
  game.w.enter_room("Flood");
  game.emerge();
  const instance& water = game.the("rising_water");
  const double start = water.y;
  game.run_until([&] { return water.y < start; }, {key::right});
  const auto& crate = game.the<crates>();
  EXPECT_GT(frames_to_death(game), 0);
  // The crate's centre must stay within 2 of the water's surface after the rise, which shows that
  // it floats.
  EXPECT_NEAR(crate.centre().y, water.y, 2);
}

}  // namespace
}  // namespace quorbel
