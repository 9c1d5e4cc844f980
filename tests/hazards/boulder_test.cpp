/*
 * Tests how boulders fall, roll, turn, bounce and end, and how the generators that make them keep
 * time. Rooms are written as text, with a letter marked for each special object and the rest drawn
 * as a map. The tests run to an event and check the frames it took or the state at that moment, so
 * the order of the waits follows the boulder along its way.
 */
#include "hazards/boulder.h"

#include <gtest/gtest.h>

#include "frame/globals.h"
#include "frame/units.h"
#include "hazards/boulder_generator.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(boulder_generator, counts_its_first_wait_in_frames_and_the_rest_in_seconds) {
  struct beat_case {
    bool hard;
    std::string room;
    int first;
    int period;
  };
  // At 60 frames a second, frequency=3 gives a period of 180 frames. Hard mode shortens it to 162,
  // nine tenths, and in Level38 to 108, six tenths.
  for (const auto& [hard, room, first, period] :
       {beat_case{false, "Test", 63, 180}, {true, "Test", 63, 162}, {true, "Level38", 62, 108}}) {
    test_game game;
    globals(game.w).hard_mode = hard;
    game.enter("size 960 540\nplace boulder_generator 100 0 frequency=3 delay=1", room);
    for (const int wait : {first, period}) {
      EXPECT_EQ(game.run_until([&] { return game.w.exists<boulder>(); }), wait) << room;
      // The boulder has to go, or the next wait would end at once on the same one.
      game.w.remove_all<boulder>();
    }
  }
}

TEST(boulder, lands_rolls_turns_at_its_next_landing_and_halts_in_its_berth) {
  test_game game;
  game.enter(R"(scenery Temple
    mark G boulder_generator frequency=60 ground_go_right=true
    mark t boulder_change_direction
    mark s boulder_stop
    mark p bounce_stones
    panel 0 0
    G...................
    ....................
    ....................
    ....................
    ......t.............
    .....p..............
    ########............
    ....................
    ....................
    ....................
    ....................
    ..s.................
    ####################)");
  game.run_until([&] { return game.w.exists<boulder>(); });
  const auto& stone = game.the<boulder>();
  const double pebble_y = game.the("bounce_stones").y;
  game.run_until([&] { return stone.on_ground; });
  EXPECT_EQ(stone.bounds().bottom, 6 * tile_size - 1);
  EXPECT_EQ(stone.hspeed, units(25));
  EXPECT_TRUE(game.heard("snd_big_thud"_sound));
  // y grows downwards, so a smaller y means that the landing has thrown the pebbles up. The last
  // check wants them back at exactly their old height.
  EXPECT_LT(game.the("bounce_stones").y, pebble_y);

  game.run_until([&] { return !stone.on_ground; });
  EXPECT_EQ(stone.hspeed, units(25));
  game.run_until([&] { return stone.on_ground; });
  // The boulder passed the mark that turns it while falling to this floor, and it kept its speed
  // until it landed.
  EXPECT_EQ(stone.hspeed, -units(25));
  game.run(200);
  EXPECT_EQ(stone.x, 4 * tile_size);
  EXPECT_EQ(game.the("bounce_stones").y, pebble_y);
}

TEST(boulder, is_thrown_by_a_spring_into_a_pool_where_it_splashes_and_ends) {
  test_game game;
  game.enter(R"(size 960 540
    place spring 100 300
    place boulder_splash 32 400 wide=20
    place boulder_kill 0 520 wide=20)");
  auto& stone = game.w.create<boulder>({60, 200}, 0);
  stone.hspeed = 3;
  game.run_until([&] { return stone.vspeed < 0; });
  EXPECT_EQ(stone.vspeed, -units(74));
  EXPECT_GT(game.run_until([&] { return game.heard("snd_splash"_sound); }), 0);
  // Forgetting the first splash lets the last check prove that the boulder ends without a second
  // one.
  game.forget_sounds();
  EXPECT_GT(game.run_until([&] { return !game.w.exists<boulder>(); }, {}, 20), 0);
  EXPECT_FALSE(game.heard("snd_splash"_sound));
}

TEST(boulder, that_rises_past_a_ledge_over_a_pit_is_not_pulled_down) {
  test_game game;
  game.enter("scenery Temple\npanel 0 0\n......\n......\n......\n......\n#.....\n......\n......");
  auto& stone = game.w.create<boulder>({70, 100}, 0);
  stone.vspeed = -10;
  game.run(1);
  // The ledge is just below the boulder's path. Landing must not catch a boulder that is still on
  // its way up.
  EXPECT_LT(stone.y, 100);
  EXPECT_FALSE(stone.on_ground);
}

TEST(boulder, thrown_out_of_the_top_of_an_arena_comes_back) {
  test_game game;
  game.enter("size 960 540\nplace boulder_generator 100 0 on_trigger=true");
  game.run(30);
  EXPECT_FALSE(game.w.exists<boulder>());
  game.the<boulder_generator>().spawn_boulder(game.w);
  // A handle can be asked whether the boulder still exists, where a reference would dangle if it
  // were removed during the run.
  const handle<boulder> stone = game.the<boulder>();
  // The wait also ends if the boulder is removed, so the check after it is needed to tell a return
  // from a loss.
  EXPECT_GT(game.run_until([&] { return !game.w.get(stone) || game.w.get(stone)->y > 100; }), 80);
  EXPECT_NE(game.w.get(stone), nullptr);
}

TEST(generators, level_off_though_nothing_stops_what_they_make) {
  test_game game;
  game.enter(R"(size 960 540
    place cannon_left 400 0 frequency=0.2
    place cannon_right 300 100 frequency=0.2
    place cannon_up 100 300 frequency=0.2
    place cannon_down 800 300 frequency=0.2
    place boulder_generator 500 200 frequency=1
    place flamethrower 200 500 length=14
    place old_flamethrower714 700 500
    place hidden_spike 20 20)",
             "Level40");
  const auto most_objects_in = [&](int minutes) {
    int most = 0;
    // 360 samples, each 10 frames apart, make 3600 frames, which is one minute.
    for (int i = 0; i < minutes * 360; ++i) {
      game.run(10);
      most = std::max(most, game.w.count<instance>());
    }
    return most;
  };
  const int early = most_objects_in(1);
  // The peak of the next nine minutes may exceed that of the first by 10 at most. A generator
  // whose products were never removed would go far beyond that.
  EXPECT_LE(most_objects_in(9), early + 10);
}

TEST(boulder, takes_the_place_of_one_that_stopped_where_it_does) {
  test_game game;
  game.enter(R"(scenery Temple
    mark G boulder_generator frequency=1 ground_go_right=true
    panel 0 0
    G...........#
    ............#
    ............#
    ............#
    ............#
    #############)");
  game.run(200);
  const point end = game.the<boulder>().position();
  // At one boulder a second, about twenty more arrive in these 1200 frames. In each frame a
  // boulder must stand at the end position, and the old ones must not pile up.
  for (int frame = 0; frame < 1200; ++frame) {
    game.run(1);
    ASSERT_LE(game.w.count<boulder>(), 3);
    ASSERT_EQ(game.the<boulder>().position(), end);
  }
}

}  // namespace
}  // namespace quorbel
